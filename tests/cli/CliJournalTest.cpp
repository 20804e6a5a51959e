// A save in place that was stopped part-way leaves its journal in the user
// data folder, which brickyard-cli shares with the editor: the next command
// that reads the file puts it back from there.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/FileIO.h"
#include "core/WriteJournal.h"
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

void KillOnceTheJournalIsStored(WriteStep step, std::uint64_t) {
    if (step == WriteStep::JournalStored) {
        ::raise(SIGKILL);
    }
}

TEST(CliJournalTest, AStoppedSaveIsPutBackFromTheUserDataFolder) {
    const fixtures::TempDir dir;
    const fixtures::RomBuilder rom = fixtures::RomBuilder::Standard();
    const QString path = dir.writeFile(QStringLiteral("rom.nes"), rom.bytes());
    const QString description = dir.writeText(QStringLiteral("rom.ini"), rom.descriptionText());
    // A second name: the file is written in place, with a journal.
    ASSERT_EQ(::link(QFile::encodeName(path).constData(),
                     QFile::encodeName(dir.filePath(QStringLiteral("other.nes"))).constData()),
              0);
    const QString journals = fixtures::CliUserDataFolder() + QStringLiteral("/journal");

    // The editor, with the same user data folder, stopped once the journal
    // was stored; the file then torn by hand.
    const fixtures::ChildEnd end = fixtures::RunInChild([&] {
        qputenv(kUserDataFolderVariable, QFile::encodeName(fixtures::CliUserDataFolder()));
        SetWriteStepHook(KillOnceTheJournalIsStored);
        ByteArray changed = rom.bytes();
        changed.back() ^= 0xFF;
        WriteWholeFile(path, changed);
        return 0;
    });
    ASSERT_EQ(end.signal, SIGKILL);
    ASSERT_EQ(QDir(journals).entryList(QDir::Files).size(), 1);
    QFile torn(path);
    ASSERT_TRUE(torn.open(QIODevice::ReadWrite));
    ASSERT_EQ(torn.write("torn"), 4);
    torn.close();

    const fixtures::CliResult result =
        fixtures::RunCli({"lives", path, "--description", description});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(ReadWholeFile(path), rom.bytes());
    EXPECT_EQ(QDir(journals).entryList(QDir::Files), QStringList{});
}

#endif

} // namespace
} // namespace brickyard
