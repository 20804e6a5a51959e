#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QObject>
#include <QStringList>

#include "core/Bytes.h"
#include "core/emulator/LinkCommand.h"
#include "core/emulator/TestCopy.h"
#include "core/rom/RomLayout.h"

class QProcess;
class QTemporaryDir;
class QTimer;

namespace brickyard {

// The image as the editor holds it now, for a linked emulator.
struct LinkTarget {
    ByteArray image;
    RomLayout layout;
    std::uint8_t lives = 0;
};

// A running FCEUX that follows the editor. FCEUX is started with our Lua
// script (EditorLink.lua) on a copy of the image, in a private folder that
// also holds the channel: a command file the editor writes and an
// acknowledgement the script writes, each whole under another name and then
// renamed. Changes are sent once they pause for kQuietMilliseconds, as the
// bytes that differ from what the emulator holds, with a restart that starts
// the game on the phase played. The link ends when the emulator closes.
class LiveLink : public QObject {
    Q_OBJECT
public:
    using Source = std::function<LinkTarget()>;
    static constexpr int kQuietMilliseconds = 200;
    static constexpr int kPollMilliseconds = 25;

    explicit LiveLink(Source source, QObject* parent = nullptr);
    // Ends the emulator it started and removes its folder.
    ~LiveLink() override;

    // The command's arguments with the script given to FCEUX before the
    // image (`--loadlua script copy`); nothing when the command does not run
    // FCEUX with the image as a word of its own.
    static std::optional<QStringList> LinkedArguments(const QString& command, const QString& script,
                                                      const QString& copy);

    // Whether LinkedArguments takes the command; false for a malformed one.
    static bool TakesScript(const QString& command);

    // Starts the emulator, linked, on the phase (0-based); old copies in
    // `folder` are cleaned up first. Throws Error as LaunchEmulator does, and
    // Error when the command cannot take the script (see LinkedArguments).
    void start(const QString& command, int phase, const QString& folder = TestCopyFolder());
    bool isUp() const;
    int phase() const { return phase_; }

    // The image changed: sent when changes have paused.
    void imageChanged();
    // Restarts the game on the phase at once. Returns the command's number.
    int play(int phase);
    // Has the script save the screen as screenshotPath(). Returns the
    // command's number.
    int requestScreenshot();

    QString folderPath() const;
    QString screenshotPath() const;
    int lastAcknowledged() const { return acknowledged_; }
    // Whether a change waits to be sent or a command to be confirmed.
    bool isWaiting() const;
    // Closes the emulator; `ended` follows.
    void end();

signals:
    void acknowledged(int sequence);
    // The emulator closed (or was closed): the link is down.
    void ended();

private:
    struct Sent {
        int sequence = 0;
        ByteArray image;
    };

    ByteArray playImage(const LinkTarget& target, int phase) const;
    int send(LinkCommand command, const ByteArray& image);
    void sendChanges();
    void readAcknowledgement();
    void finish();

    Source source_;
    std::unique_ptr<QTemporaryDir> folder_;
    QProcess* process_ = nullptr;
    QTimer* quiet_ = nullptr;
    QTimer* poll_ = nullptr;
    int phase_ = 0;
    int sequence_ = 0;
    int acknowledged_ = 0;
    // What the emulator holds as of the last acknowledged command, and the
    // images of the commands sent since.
    ByteArray held_;
    std::vector<Sent> unconfirmed_;
};

} // namespace brickyard
