// brickyard-cli export --all and import --all: a level pack is written whole
// or not at all, through no link, and never over the files the command reads.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/Text.h"
#include "core/exchange/LevelDataFile.h"
#include "core/files/FileIO.h"
#include "demo/DemoImage.h"
#include "support/CliRunner.h"
#include "support/DiskFaults.h"
#include "support/RomBuilder.h"
#include "support/TempDir.h"

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace brickyard {
namespace {

#ifdef Q_OS_UNIX

using fixtures::CliResult;
using fixtures::RomBuilder;
using fixtures::RunCli;
using fixtures::TempDir;

// What a folder holds, hidden entries included: each entry's name with the
// link it is, the folder it is, or its bytes.
QStringList FolderState(const QString& folder) {
    // Two of these lists are equal only if names, link targets and file bytes all agree, which
    // lets a test compare a folder before and after a command. Sorting by name keeps the order
    // stable, and the hidden entries would reveal a temporary file left behind.
    QStringList state;
    const QDir dir(folder);
    // QDir::System is needed on Unix to list links whose target does not exist.
    for (const QFileInfo& entry : dir.entryInfoList(
             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        QString line = entry.fileName() + u' ';
        // The link test must come first: isDir follows links, so a link to a folder would
        // otherwise be listed as a folder.
        if (entry.isSymLink()) {
            line += QStringLiteral("-> ") + entry.symLinkTarget();
        } else if (entry.isDir()) {
            line += QStringLiteral("folder");
        } else {
            QFile file(entry.filePath());
            line += file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll().toHex())
                                                   : QStringLiteral("unreadable");
        }
        state.append(line);
    }
    return state;
}

// Gives each test an image of three phases, its description and an existing, empty pack folder.
// The tests plant links, folders or older files under the names an export will use, run the
// command and compare the folder with its earlier state or with levels encoded straight from the
// image. dir_ and rom_ must be declared before the paths, whose initialisers use them. The links
// are made with POSIX calls, hence the Unix condition around all of it.
class LevelPackCliTest : public testing::Test {
protected:
    LevelPackCliTest()
        : romPath_(dir_.writeFile("rom.nes", rom_.bytes())),
          descriptionPath_(dir_.writeText("rom.ini", rom_.descriptionText())),
          pack_(dir_.filePath("pack")) {
        QDir().mkpath(pack_);
    }

    // The result comes back unchecked, because the tests use this for refusals as well as for
    // successes.
    CliResult exportAll() const {
        return RunCli(
            {"export", romPath_, "--all", "-o", pack_, "--description", descriptionPath_});
    }

    TempDir dir_;
    RomBuilder rom_ = RomBuilder::Standard();
    QString romPath_;
    QString descriptionPath_;
    QString pack_;
};

TEST_F(LevelPackCliTest, ANameThatLeadsToAnInputIsRefusedAndNothingIsWritten) {
    const struct {
        const char* name;
        QString input;
        bool hardLink;
    } cases[] = {
        {"symbolic link to the image", romPath_, false},
        {"hard link to the image", romPath_, true},
        {"symbolic link to the description", descriptionPath_, false},
    };
    const QString description = ReadWholeTextFile(descriptionPath_, 1 << 20);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Phase 2 lies in the middle of the pack, so an export that wrote files as it went would
        // leave phase-001.wcd behind and change the folder's state.
        const QString name = QDir(pack_).filePath("phase-002.wcd");
        // Removes the link of the previous case, not the file it leads to; in the first case there
        // is nothing to remove.
        QFile::remove(name);
        // A hard link has no target path to resolve: it is a second name for the same file, so
        // comparing paths would not find it. Both calls return 0 on success.
        ASSERT_EQ(c.hardLink ? ::link(QFile::encodeName(c.input).constData(),
                                      QFile::encodeName(name).constData())
                             : ::symlink(QFile::encodeName(c.input).constData(),
                                         QFile::encodeName(name).constData()),
                  0);
        const QStringList before = FolderState(pack_);
        const CliResult result = exportAll();
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.err.trimmed(),
                  QStringLiteral("Cannot write file %1: it is the input file %2")
                      .arg(DisplayPath(name), DisplayPath(c.input)));
        EXPECT_EQ(FolderState(pack_), before);
        // Both kinds of link lead to the input's own bytes, so a write through one would show here
        // or in the description below.
        EXPECT_EQ(ReadWholeFile(romPath_), rom_.bytes());
        EXPECT_EQ(ReadWholeTextFile(descriptionPath_, 1 << 20), description);
    }
}

TEST_F(LevelPackCliTest, ALinkToAnyOtherFileIsReplacedNotFollowed) {
    const ByteArray otherBytes{'k', 'e', 'e', 'p'};
    const QString other = dir_.writeFile("elsewhere/notes.txt", otherBytes);
    const QString linked = QDir(pack_).filePath("phase-001.wcd");
    // This link's target does not exist, but its folder does, so following the link would create
    // new.wcd there.
    const QString dangling = QDir(pack_).filePath("phase-003.wcd");
    ASSERT_EQ(
        ::symlink(QFile::encodeName(other).constData(), QFile::encodeName(linked).constData()), 0);
    ASSERT_EQ(::symlink(QFile::encodeName(dir_.filePath("elsewhere/new.wcd")).constData(),
                        QFile::encodeName(dangling).constData()),
              0);
    const CliResult result = exportAll();
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(ReadWholeFile(other), otherBytes);
    EXPECT_FALSE(QFileInfo::exists(dir_.filePath("elsewhere/new.wcd")));
    for (std::size_t phase = 0; phase < fixtures::standard::kPhases; ++phase) {
        // File names count phases from 1 and LevelOffsets from 0; the fixed "00" is enough for
        // three phases.
        const QString path = QDir(pack_).filePath(QStringLiteral("phase-00%1.wcd").arg(phase + 1));
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(QFileInfo(path).isSymLink());
        EXPECT_EQ(ReadWholeFile(path),
                  EncodeLevelData(ConstPackedLevel(
                      rom_.bytes().data() + rom_.layout().LevelOffsets[phase], kLevelBytes)));
    }
    // The exact list also rules out temporary files left beside the three phases.
    EXPECT_EQ(QDir(pack_).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"phase-001.wcd", "phase-002.wcd", "phase-003.wcd"}));
}

TEST_F(LevelPackCliTest, AFailedExportLeavesTheFolderAsItWas) {
    // The demo image has 100 phases, and the description beside the tool
    // fits it.
    const QString demo = dir_.writeFile("demo.nes", MakeDemoImage());
    // An older phase and an unrelated file: a failed export must keep both, and the successful one
    // at the end replaces just the first.
    dir_.writeText("pack/phase-001.wcd", "an older phase 1");
    dir_.writeText("pack/notes.txt", "not a phase");
    const QStringList arguments = {"export", demo, "--all", "-o", pack_};
    {
        SCOPED_TRACE("a folder in the way of phase 50");
        // A folder cannot be replaced by a file, and 49 phases come before this one, so the
        // failure must not leave any of them written.
        QDir().mkpath(QDir(pack_).filePath("phase-050.wcd"));
        const QStringList before = FolderState(pack_);
        const CliResult result = RunCli(arguments);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.err.trimmed(),
                  QStringLiteral("Cannot create file %1")
                      .arg(DisplayPath(QDir(pack_).filePath("phase-050.wcd"))));
        EXPECT_EQ(FolderState(pack_), before);
        // Clears the way for the blocks below; rmdir removes a folder only when it is empty.
        QDir().rmdir(QDir(pack_).filePath("phase-050.wcd"));
    }
    {
        SCOPED_TRACE("a disk that fills up");
        const QStringList before = FolderState(pack_);
        CliResult result;
        {
            // The inner block limits the cap to the command, so the checks after it run without
            // one.
            const fixtures::FileSizeCap full(fixtures::DiskFaultGuard::kDiskFullAfterBytes);
            result = RunCli(arguments);
        }
        EXPECT_EQ(result.exitCode, 1);
        // Compares just the start, leaving open the reason that follows the colon.
        EXPECT_TRUE(
            result.err.startsWith(QStringLiteral("Cannot write file %1: ")
                                      .arg(DisplayPath(QDir(pack_).filePath("phase-001.wcd")))))
            << result.err.toStdString();
        EXPECT_EQ(FolderState(pack_), before);
    }
    {
        SCOPED_TRACE("a folder that does not exist yet");
        const QString fresh = dir_.filePath("new/pack");
        CliResult result;
        {
            const fixtures::FileSizeCap full(fixtures::DiskFaultGuard::kDiskFullAfterBytes);
            result = RunCli({"export", demo, "--all", "-o", fresh});
        }
        EXPECT_EQ(result.exitCode, 1);
        // Neither folder of new/pack existed, so looking for the outer one shows that the whole
        // created path is gone again.
        EXPECT_FALSE(QFileInfo::exists(dir_.filePath("new")));
    }
    const CliResult done = RunCli(arguments);
    ASSERT_EQ(done.exitCode, 0) << done.err.toStdString();
    const QStringList files =
        QDir(pack_).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // 100 phases and notes.txt make 101; a leftover of the failed runs, even a hidden one, would
    // raise the count.
    EXPECT_EQ(files.size(), 101) << files.join(u' ').toStdString();
    EXPECT_TRUE(files.contains("notes.txt"));
    // The temporary image lives until the end of the full expression, so the pointer into it holds
    // while the level is encoded. Kept in a variable, it would dangle.
    EXPECT_EQ(ReadWholeFile(QDir(pack_).filePath("phase-001.wcd")),
              EncodeLevelData(ConstPackedLevel(
                  MakeDemoImage().data() + DemoLayout().LevelOffsets[0], kLevelBytes)));
}

TEST_F(LevelPackCliTest, ImportAllRefusesALinkAndRecordsItsRestorePointAsImport) {
    LevelBytes level{};
    level.fill(0x21);
    const QString outside = dir_.filePath("outside.wcd");
    // The target is a valid level file, so it is the link that gets refused and not the contents.
    WriteLevelFile(outside, level);
    const QString linked = QDir(pack_).filePath("phase-002.wcd");
    ASSERT_EQ(
        ::symlink(QFile::encodeName(outside).constData(), QFile::encodeName(linked).constData()),
        0);
    const QStringList import = {"import", romPath_,        "--all",
                                pack_,    "--description", descriptionPath_};
    const CliResult refused = RunCli(import);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains(DisplayPath(linked))) << refused.err.toStdString();
    EXPECT_EQ(ReadWholeFile(romPath_), rom_.bytes());

    // The link has to go first, so that the level is written as a plain file in the pack.
    QFile::remove(linked);
    WriteLevelFile(linked, level);
    const CliResult imported = RunCli(import);
    ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    const QStringList history = RunCli({"history", romPath_}).out.split(u'\t');
    // One line has three tabs and gives four pieces; a second line would make seven. So the
    // refused import recorded no point.
    ASSERT_EQ(history.size(), 4) << history.join(u'\t').toStdString();
    EXPECT_EQ(history[2], QStringLiteral("import"));
    // The pack held just phase 2, and that is the phase listed. The line break stays on the last
    // piece because the split is at tabs.
    EXPECT_EQ(history[3], QStringLiteral("2\n"));
}

#endif

} // namespace
} // namespace brickyard
