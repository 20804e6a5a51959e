#pragma once

// A stand-in for an emulator: a shell script that records the arguments it
// was started with and a copy of every existing file among them, so a test
// can see what a detached launch handed over.
//
//     FakeEmulator emulator(dir.path());
//     LaunchEmulator(emulator.command(), imagePath);
//     ASSERT_TRUE(emulator.waitForRun());
//     EXPECT_EQ(emulator.arguments(), QStringList{imagePath});

#include <QString>
#include <QStringList>

#include "core/Bytes.h"

namespace brickyard::fixtures {

class FakeEmulator {
public:
    // Ends once it has recorded, or runs on until close() (as an emulator a
    // link follows).
    enum class Lifetime { EndsAtOnce, RunsUntilClosed };

    // Writes the script, named `name`, into the folder; it records into the
    // same folder. Throws std::runtime_error when it cannot.
    explicit FakeEmulator(const QString& folder,
                          const QString& name = QStringLiteral("fake-emulator"),
                          Lifetime lifetime = Lifetime::EndsAtOnce);

    QString program() const { return program_; }
    // The program's path, quoted for an emulator command, then %f.
    QString command() const;

    // Waits until the script has finished recording, at most 30 seconds.
    bool waitForRun() const;
    QStringList arguments() const;
    // Ends a fake that runs until closed.
    void close() const;
    // The last file among the arguments, as it was when the script ran.
    ByteArray image() const;

private:
    QString folder_;
    QString program_;
};

} // namespace brickyard::fixtures
