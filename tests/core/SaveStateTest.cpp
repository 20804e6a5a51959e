/*
 * Checks that a designer level is cut from a save state at its own offset, written out as a level
 * data file, and refused with a helpful message when it is not there. The states are generated
 * patterns, so a level read from a wrong offset no longer matches Slice. The table kLevels feeds
 * both the exact-size cases and those one byte too short.
 */
#include "core/exchange/SaveState.h"

#include <gtest/gtest.h>

#include "core/Error.h"
#include "core/Text.h"
#include "core/files/FileIO.h"
#include "support/TempDir.h"

namespace brickyard {
namespace {

using fixtures::TempDir;

// A save state in which every byte tells its offset apart from its neighbours.
ByteArray SaveState(std::size_t size) {
    ByteArray state(size);
    for (std::size_t i = 0; i < size; ++i) {
        // 7 is odd, so the 256 bytes of a block all differ, and i / 256 shifts each block by one:
        // byte 0 is 0, byte 256 is 1792 + 1, which keeps 1 in its low eight bits.
        state[i] = static_cast<std::uint8_t>(i * 7 + i / 256);
    }
    return state;
}

// Has no bounds check: the caller must leave a whole level after first.
LevelBytes Slice(const ByteArray& state, std::size_t first) {
    LevelBytes level{};
    std::copy_n(state.begin() + static_cast<std::ptrdiff_t>(first), level.size(), level.begin());
    return level;
}

// Where the four designer levels lie in an FCE Ultra save state, and the
// smallest file that holds each.
const struct {
    const char* name;
    int level;
    std::size_t offset;
    // The offset plus the 48 bytes of a level, such as 980 + 48 = 1028, so the level ends on the
    // state's last byte.
    std::size_t neededSize;
} kLevels[] = {
    {"DesignerLevel1", 0, 980, 1028},
    {"DesignerLevel2", 1, 1620, 1668},
    {"DesignerLevel3", 2, 1748, 1796},
    {"DesignerLevel4", 3, 1812, 1860},
};

TEST(SaveStateTest, EachLevelComesFromItsOffset) {
    for (const auto& c : kLevels) {
        SCOPED_TRACE(c.name);
        const ByteArray state = SaveState(c.neededSize);
        EXPECT_EQ(DesignerLevel(state, c.level), Slice(state, c.offset));
    }
}

TEST(SaveStateTest, ExportWritesTheLevelAsALevelDataFile) {
    const TempDir dir;
    const ByteArray state = SaveState(4000);
    const QString statePath = dir.writeFile(QStringLiteral("game.fc0"), state);
    // The file exists beforehand with 8 bytes; appending to it would give 62 bytes instead of 54.
    const QString out = dir.writeText(QStringLiteral("level.wcd"), QStringLiteral("replaced"));
    WriteDesignerLevel(out, LoadSaveState(statePath), 2);
    const ByteArray file = ReadWholeFile(out);
    ASSERT_EQ(file.size(), 54u);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(file.data()), 6), "WCDATA");
    for (std::size_t k = 0; k < kLevelBytes; ++k) {
        EXPECT_EQ(file[6 + k], state[1748 + k] ^ kLevelDataMask) << "data byte " << k;
    }
}

TEST(SaveStateTest, TooShortOrNoLevelSaysWhatIsMissingAndWritesNothing) {
    const TempDir dir;
    const QString out = dir.filePath(QStringLiteral("level.wcd"));
    // Gives an empty string when nothing is thrown, which then fails the startsWith checks.
    const auto failure = [&](const ByteArray& state, int level) {
        try {
            WriteDesignerLevel(out, state, level);
        } catch (const Error& error) {
            return error.message();
        }
        return QString();
    };
    for (const auto& c : kLevels) {
        SCOPED_TRACE(c.name);
        const QString message = failure(SaveState(c.neededSize - 1), c.level);
        EXPECT_TRUE(message.startsWith(u"Brickyard")) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::number(c.neededSize))) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::number(c.neededSize - 1))) << message.toStdString();
    }
    // The numbers just outside 0 to 3. With 4000 bytes the state is long enough for each level, so
    // only the number can be at fault.
    for (const int level : {-1, 4}) {
        SCOPED_TRACE(level);
        const QString message = failure(SaveState(4000), level);
        EXPECT_TRUE(message.startsWith(u"Brickyard")) << message.toStdString();
    }
    EXPECT_TRUE(dir.entries().isEmpty());
}

TEST(SaveStateTest, MissingSaveStateCannotBeOpened) {
    const TempDir dir;
    const QString path = dir.filePath(QStringLiteral("none.fc0"));
    try {
        LoadSaveState(path);
        FAIL() << "a missing save state was read";
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Cannot open file %1").arg(DisplayPath(path)));
    }
}

} // namespace
} // namespace brickyard
