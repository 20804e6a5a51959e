// A save in place that was stopped part-way leaves its journal in the user
// data folder, which brickyard-cli shares with the editor: the next command
// that reads the file puts it back from there, unless another program wrote
// the file since.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/files/FileIO.h"
#include "core/files/WriteJournal.h"
#include "core/settings/ProgramFiles.h"
#include "support/CliRunner.h"
#include "support/RomBuilder.h"
#include "support/TempDir.h"

#ifdef Q_OS_UNIX
#include <csignal>
#include <unistd.h>

#include "support/ChildProcess.h"
#endif

namespace brickyard {
namespace {

#ifdef Q_OS_UNIX

void KillAfterTheFirstMiB(WriteStep step, std::uint64_t bytesDone) {
    if (step == WriteStep::PartWritten && bytesDone == 1 << 20) {
        ::raise(SIGKILL);
    }
}

// The editor, with the same user data folder, stopped part-way through a
// save in place; then either nothing touches the file, or a backup is copied
// over it (the same file, new bytes) before the next command reads it. Only
// the torn file is put back: the backup stays, with a warning.
TEST(CliJournalTest, AStoppedSaveIsPutBackFromTheUserDataFolderUnlessWrittenSince) {
    const fixtures::TempDir dir;
    const fixtures::RomBuilder rom = fixtures::RomBuilder::Standard();
    fixtures::RomBuilder backup = fixtures::RomBuilder::Standard();
    backup.setStartingLives(9);
    ASSERT_NE(rom.bytes(), backup.bytes());
    const QString description = dir.writeText(QStringLiteral("rom.ini"), rom.descriptionText());
    const QString journals = fixtures::CliUserDataFolder() + QStringLiteral("/journal");
    const struct {
        const char* name;
        const ByteArray* copiedOver;
        const ByteArray* expected;
        bool warns;
    } cases[] = {
        {"nothing since", nullptr, &rom.bytes(), false},
        {"a backup copied over it", &backup.bytes(), &backup.bytes(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.writeFile(QStringLiteral("rom.nes"), rom.bytes());
        // A second name: the file is written in place, with a journal.
        const QString other = dir.filePath(QStringLiteral("other.nes"));
        QFile::remove(other);
        ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()),
                  0);
        const fixtures::ChildEnd end = fixtures::RunInChild([&] {
            qputenv(kUserDataFolderVariable, QFile::encodeName(fixtures::CliUserDataFolder()));
            SetJournalFolders(JournalFoldersFor(QString()));
            SetWriteStepHook(KillAfterTheFirstMiB);
            // Longer than one piece, so that the save stops with new bytes
            // before old ones.
            ByteArray changed = rom.bytes();
            changed[0x20] ^= 0xFF;
            changed.resize(std::size_t{2} << 20, 0x77);
            WriteWholeFile(path, changed);
            return 0;
        });
        ASSERT_EQ(end.signal, SIGKILL);
        ASSERT_EQ(QDir(journals).entryList(QDir::Files).size(), 1);
        if (c.copiedOver != nullptr) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(file.write(reinterpret_cast<const char*>(c.copiedOver->data()),
                                 static_cast<qint64>(c.copiedOver->size())),
                      static_cast<qint64>(c.copiedOver->size()));
        }

        const fixtures::CliResult result =
            fixtures::RunCli({"lives", path, "--description", description});
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_EQ(ReadWholeFile(path), *c.expected);
        EXPECT_EQ(QDir(journals).entryList(QDir::Files), QStringList{});
        EXPECT_EQ(result.err.count(u'\n'), c.warns ? 1 : 0) << result.err.toStdString();
        EXPECT_TRUE(!c.warns || result.err.contains(path)) << result.err.toStdString();
    }
}

#endif

} // namespace
} // namespace brickyard
