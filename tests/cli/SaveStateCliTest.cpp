// brickyard-cli savestate on FCEUX's own save states.

#include <gtest/gtest.h>

#include <QFileInfo>

#include "core/exchange/LevelDataFile.h"
#include "core/files/FileIO.h"
#include "support/CliRunner.h"
#include "support/FceuxStateBuilder.h"
#include "support/TempDir.h"

namespace brickyard {
namespace {

using fixtures::CliResult;
using fixtures::RunCli;

// Wraps known RAM in a compressed FCEUX state, runs savestate on it and compares the level file
// with one encoded straight from that RAM; the second test cuts the state short and expects no
// file.
TEST(SaveStateCliTest, FceuxStatesGiveTheLevelsInTheirRam) {
    const fixtures::TempDir dir;
    const ByteArray ram = fixtures::NumberedRam();
    const QString state =
        dir.writeFile("game.fc1", fixtures::FceuxStateFile(fixtures::FceuxBodyLikeVersion26(ram),
                                                           fixtures::FceuxBody::Compressed));
    const QString wcd = dir.filePath("designer2.wcd");
    const CliResult result = RunCli({"savestate", state, "--level", "2", "-o", wcd});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // Level 2 is expected at 0x600 in RAM, so a wrong level number or offset would give other
    // bytes.
    EXPECT_EQ(ReadWholeFile(wcd),
              EncodeLevelData(ConstPackedLevel(ram.data() + 0x600, kLevelBytes)));
}

TEST(SaveStateCliTest, BrokenFceuxStatesWriteNothing) {
    const fixtures::TempDir dir;
    ByteArray file = fixtures::FceuxStateFile(
        fixtures::FceuxBodyLikeVersion26(fixtures::NumberedRam()), fixtures::FceuxBody::Compressed);
    // Cutting the tail leaves the start of the file intact, so the damage lies at the end of the
    // compressed body.
    file.resize(file.size() - 10);
    const QString state = dir.writeFile("game.fc1", file);
    const QString wcd = dir.filePath("designer2.wcd");
    const CliResult result = RunCli({"savestate", state, "--level", "2", "-o", wcd});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.contains("Brickyard cannot read this FCEUX save state"))
        << result.err.toStdString();
    // A failed read must not leave an empty or partial level file.
    EXPECT_FALSE(QFileInfo::exists(wcd));
}

} // namespace
} // namespace brickyard
