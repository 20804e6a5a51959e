/*
 * Checks level packs: folders that hold one level data file per phase. A pack pairs zero-based
 * phase indices with level bytes, while file names and messages count phases from 1. The first
 * tests write, read, refuse and move packs. The Unix ones then disturb an export half way, through
 * a hook that is called at each write step, and compare the folder before and after. They expect a
 * failed export to restore what was there, a killed one to be cleared up by the next, and links to
 * be refused on reading.
 */
#include <gtest/gtest.h>

#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/exchange/LevelDataFile.h"
#include "core/exchange/LevelPack.h"
#include "core/files/FileIO.h"
#include "core/files/WriteJournal.h"
#include "support/ChildProcess.h"
#include "support/ErrorOf.h"
#include "support/TempDir.h"

#ifdef Q_OS_UNIX
#include <csignal>
#include <unistd.h>
#endif

namespace brickyard::fixtures {
namespace {

LevelBytes Filled(std::uint8_t value) {
    LevelBytes bytes{};
    bytes.fill(value);
    return bytes;
}

TEST(LevelPackTest, WritesAndReadsBackAPack) {
    TempDir dir;
    // Index 2 becomes phase-003.wcd and index 99 becomes phase-100.wcd, the last phase a pack can
    // name.
    const LevelPack pack = {{2, Filled(0x12)}, {6, Filled(0x34)}, {99, Filled(0x56)}};
    const QString folder = dir.filePath(QStringLiteral("pack/inner"));
    WriteLevelPack(folder, pack, {});
    EXPECT_EQ(QDir(folder).entryList(QDir::Files),
              (QStringList{"phase-003.wcd", "phase-007.wcd", "phase-100.wcd"}));
    // Each file is a plain level data file.
    EXPECT_EQ(ReadWholeFile(QDir(folder).filePath("phase-007.wcd")), EncodeLevelData(Filled(0x34)));
    // A file whose name is not that of a phase must not disturb the reading.
    dir.writeText(QStringLiteral("pack/inner/notes.txt"), QStringLiteral("not a phase"));
    EXPECT_EQ(ReadLevelPack(folder), pack);
}

// One bad file is enough to refuse the folder, even beside good ones, and the message names the
// file or phase at fault. Each case gets a numbered folder of its own, so files of one case cannot
// affect the next.
TEST(LevelPackTest, RefusesABadFolderWhole) {
    TempDir dir;
    const ByteArray good = EncodeLevelData(Filled(1));
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, ByteArray>> files;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"no phase files", {{"readme.txt", good}}, "holds no phase files"},
        {"phase 0",
         {{"phase-001.wcd", good}, {"phase-000.wcd", good}},
         "phase-000.wcd names phase 0; phases are numbered 1 to 100."},
        {"phase 101", {{"phase-101.wcd", good}}, "phase-101.wcd names phase 101"},
        {"not level data",
         {{"phase-001.wcd", good}, {"phase-002.wcd", ByteArray{'W', 'X'}}},
         "phase-002.wcd is not a level data file"},
        {"empty file", {{"phase-005.wcd", ByteArray{}}}, "phase-005.wcd is not a level data file"},
        {"twice",
         {{"phase-004.wcd", good}, {"PHASE-004.WCD", good}},
         "Phase 4 has more than one file"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = dir.filePath(QStringLiteral("case%1").arg(++n));
        QDir().mkpath(folder);
        for (const auto& [name, bytes] : c.files) {
            dir.writeFile(QStringLiteral("case%1/%2").arg(n).arg(QLatin1String(name)), bytes);
        }
        const QString error = ErrorOf([&] { ReadLevelPack(folder); });
        EXPECT_TRUE(error.contains(QLatin1String(c.error))) << error.toStdString();
    }
    EXPECT_TRUE(
        ErrorOf([&] { ReadLevelPack(dir.filePath("missing")); }).contains(u"does not exist"));
}

// The second argument is the index where the first phase of the pack goes; the others keep their
// distance to it. With indices 2 and 5, a start at 96 ends at 99, the last of 100 phases. A start
// at 97 would end at index 100, which the message calls phase 101.
TEST(LevelPackTest, PlacesAPackKeepingDistances) {
    const LevelPack pack = {{2, Filled(1)}, {5, Filled(2)}};
    EXPECT_EQ(PlaceLevelPack(pack, 2, 100), pack);
    EXPECT_EQ(PlaceLevelPack(pack, 0, 100), (LevelPack{{0, Filled(1)}, {3, Filled(2)}}));
    EXPECT_EQ(PlaceLevelPack(pack, 96, 100), (LevelPack{{96, Filled(1)}, {99, Filled(2)}}));
    EXPECT_EQ(ErrorOf([&] { PlaceLevelPack(pack, 97, 100); }),
              u"The pack holds phases 3 to 6; put at phase 98 it would reach phase 101, but the "
              u"image has phases 1 to 100.");
}

#ifdef Q_OS_UNIX

// The helper returns void because ASSERT_EQ leaves the function with a plain return.
void Symlink(const QString& target, const QString& link) {
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()),
              0);
}

// What a folder holds, hidden entries included: names with their bytes, or
// what they are.
QStringList FolderState(const QString& folder) {
    QStringList state;
    // Hidden entries are included so that working folders left by an export show up, and sorting
    // by name makes two listings comparable.
    for (const QFileInfo& entry : QDir(folder).entryInfoList(
             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        QString line = entry.fileName() + u' ';
        // Links are tested first because isDir() follows them: a link to a folder would otherwise
        // be listed as a folder.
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

// Where the hook puts a folder, after how many files were moved in.
QString gPlantFolderAt;
// The hooks are plain functions that capture nothing, so the test hands them their values through
// these globals.
std::uint64_t gPlantAfterFiles = 0;

// Acts when exactly gPlantAfterFiles files have reached the Finished step, which puts the folder
// in the way of the next file.
void PlantFolder(WriteStep step, std::uint64_t done) {
    if (step == WriteStep::Finished && done == gPlantAfterFiles) {
        QDir().mkpath(gPlantFolderAt);
    }
}

// SIGKILL cannot be caught, so no destructor or other clean-up runs in the process. It strikes
// after the second of three files is written.
void KillWhenWritten(WriteStep step, std::uint64_t done) {
    if (step == WriteStep::Written && done == 2) {
        ::raise(SIGKILL);
    }
}

// The export replaces an ordinary file and a link, then fails on the third of four names. Both
// must come back as they were, the link still as a link, and phase 4 must not appear.
TEST(LevelPackTest, AFailureWhileMovingInPutsBackWhatWasThere) {
    TempDir dir;
    const QString folder = dir.filePath(QStringLiteral("pack"));
    const QString outside = dir.writeText(QStringLiteral("outside.txt"), QStringLiteral("keep"));
    dir.writeText(QStringLiteral("pack/phase-001.wcd"), QStringLiteral("an older phase 1"));
    dir.writeText(QStringLiteral("pack/notes.txt"), QStringLiteral("not a phase"));
    Symlink(outside, QDir(folder).filePath(QStringLiteral("phase-002.wcd")));
    const QStringList before = FolderState(folder);

    // Something takes the third name between the check and the move.
    gPlantFolderAt = QDir(folder).filePath(QStringLiteral("phase-003.wcd"));
    gPlantAfterFiles = 2;
    SetWriteStepHook(PlantFolder);
    const QString error = ErrorOf([&] {
        WriteLevelPack(folder, {{0, Filled(1)}, {1, Filled(2)}, {2, Filled(3)}, {3, Filled(4)}},
                       {});
    });
    // The hook outlives the call, so it is taken out before later tests write packs.
    SetWriteStepHook(nullptr);
    EXPECT_EQ(error, QStringLiteral("Cannot create file %1").arg(gPlantFolderAt));
    QStringList expected = before;
    // Appending keeps the list in name order, since phase-003.wcd sorts after notes.txt and the
    // first two phases.
    expected.append(QStringLiteral("phase-003.wcd folder"));
    EXPECT_EQ(FolderState(folder), expected);
    // The export had to replace the link itself; writing through it would have changed this file.
    EXPECT_EQ(ReadWholeTextFile(outside, 100), QStringLiteral("keep"));
}

TEST(LevelPackTest, WhatAKilledExportLeftGoesWithTheNextExport) {
    TempDir dir;
    const QString folder = dir.filePath(QStringLiteral("pack"));
    const LevelPack pack = {{0, Filled(1)}, {1, Filled(2)}, {2, Filled(3)}};
    // The hook is set inside the child, so the kill ends that process and the parent exports later
    // without a hook. Returning 0 would mean the kill never came, and the signal check below would
    // fail.
    const ChildEnd end = RunInChild([&] {
        SetWriteStepHook(KillWhenWritten);
        WriteLevelPack(folder, pack, {});
        return 0;
    });
    ASSERT_EQ(end.signal, SIGKILL);
    // The files written so far lie in a hidden folder of the writer's own.
    const QStringList left =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    ASSERT_EQ(left.size(), 1);
    EXPECT_TRUE(left[0].startsWith(u".brickyard-")) << left[0].toStdString();

    WriteLevelPack(folder, pack, {});
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"phase-001.wcd", "phase-002.wcd", "phase-003.wcd"}));
    EXPECT_EQ(ReadLevelPack(folder), pack);
}

TEST(LevelPackTest, ReadsNoPhaseFileThroughALink) {
    TempDir dir;
    const QString folder = dir.filePath(QStringLiteral("pack"));
    WriteLevelPack(folder, {{0, Filled(1)}}, {});
    const QString outside = dir.filePath(QStringLiteral("outside.wcd"));
    // The link's target is a valid level file, so the refusal can only come from the link.
    WriteLevelFile(outside, Filled(2));
    const QString linked = QDir(folder).filePath(QStringLiteral("phase-002.wcd"));
    Symlink(outside, linked);
    EXPECT_EQ(ErrorOf([&] { ReadLevelPack(folder); }),
              QStringLiteral("%1 is a link; a level pack must hold its phase files themselves.")
                  .arg(linked));
}

#endif

} // namespace
} // namespace brickyard::fixtures
