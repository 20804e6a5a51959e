#include <gtest/gtest.h>

#include "core/Error.h"
#include "core/document/RomDocument.h"
#include "support/RomBuilder.h"
#include "support/TempDir.h"

namespace brickyard::fixtures {
namespace {

class RomDocumentTest : public ::testing::Test {
protected:
    void open(RomDocument& document, const RomBuilder& image) {
        const QString rom = dir.writeFile(QStringLiteral("level.nes"), image.bytes());
        const QString description =
            dir.writeText(QStringLiteral("description.ini"), image.descriptionText());
        document.openRom(rom, description, LoadDefaultPalette());
    }

    TempDir dir;
};

TEST_F(RomDocumentTest, OpenTakesOnTheImageAtPhaseOne) {
    RomDocument document;
    open(document, RomBuilder::Standard());
    EXPECT_TRUE(document.isOpen());
    EXPECT_EQ(document.CurrentPhase, 0);
    EXPECT_EQ(document.LevelGrid, standard::StandardGrid(0));
    EXPECT_TRUE(document.BlockSheet.has_value());
    EXPECT_EQ(document.LevelPalettes, standard::kLevelPalettes);
}

// A refused image leaves every part of the document as it was.
TEST_F(RomDocumentTest, RefusedOpenChangesNothing) {
    RomDocument document;
    open(document, RomBuilder::Standard());
    document.jumpTo(2);
    document.LevelGrid[0] = 9;
    const ByteArray bytes = document.ROMData;
    const QString fileName = document.ROMFileName;
    const LevelGrid grid = document.LevelGrid;

    RomBuilder tooShort = RomBuilder::Standard();
    tooShort.resize(0x100);
    const QString rom = dir.writeFile(QStringLiteral("short.nes"), tooShort.bytes());
    const QString description =
        dir.writeText(QStringLiteral("short.ini"), tooShort.descriptionText());
    try {
        document.openRom(rom, description, LoadDefaultPalette());
        FAIL() << "the image was taken on";
    } catch (const Error& error) {
        EXPECT_TRUE(error.message().startsWith(u"Brickyard cannot use this ROM image"));
        EXPECT_TRUE(error.message().contains(u"[Block0] Normal")) << error.what();
    }
    EXPECT_EQ(document.ROMData, bytes);
    EXPECT_EQ(document.ROMFileName, fileName);
    EXPECT_EQ(document.CurrentPhase, 2);
    EXPECT_EQ(document.LevelGrid, grid);
}

TEST_F(RomDocumentTest, PagingWrapsAndStoresTheLeftPhase) {
    struct Case {
        const char* name;
        int phases;
        int start;
        bool forward;
        int expected;
    };
    const Case cases[] = {
        {"forward from the last", 3, 2, true, 0}, {"back from the first", 3, 0, false, 2},
        {"forward in the middle", 3, 1, true, 2}, {"one phase forward", 1, 0, true, 0},
        {"one phase back", 1, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RomBuilder image = RomBuilder::Standard();
        image.layout().NumberOfLevels = c.phases;
        RomDocument document;
        open(document, image);
        document.jumpTo(c.start);
        document.LevelGrid[95] = 13;
        c.forward ? document.pageForward() : document.pageBack();
        EXPECT_EQ(document.CurrentPhase, c.expected);
        EXPECT_EQ(document.phaseBytes(c.start)[47] & 0x0F, 13);
    }
}

TEST_F(RomDocumentTest, JumpKeepsThePhaseWithinTheImage) {
    RomDocument document;
    open(document, RomBuilder::Standard());
    for (const auto& [asked, shown] : {std::pair{-5, 0}, {1, 1}, {99, standard::kPhases - 1}}) {
        document.jumpTo(asked);
        EXPECT_EQ(document.CurrentPhase, shown) << asked;
    }
}

TEST_F(RomDocumentTest, ImportReloadsOnlyThePhaseOnScreen) {
    RomDocument document;
    open(document, RomBuilder::Standard());
    LevelBytes bytes{};
    bytes.fill(0x77);
    document.LevelGrid[0] = 1;
    EXPECT_FALSE(document.importLevel(1, bytes));
    EXPECT_EQ(document.LevelGrid[0], 1);
    EXPECT_EQ(document.phaseBytes(1), bytes);
    EXPECT_TRUE(document.importLevel(0, bytes));
    EXPECT_EQ(document.LevelGrid[0], 7);
}

TEST_F(RomDocumentTest, ClosedDocumentReachesNoBytes) {
    RomDocument document;
    open(document, RomBuilder::Standard());
    document.closeRom();
    EXPECT_FALSE(document.isOpen());
    EXPECT_FALSE(document.BlockSheet.has_value());
    EXPECT_THROW(document.phaseBytes(0), Error);
    EXPECT_THROW(document.importLevel(0, {}), Error);
    EXPECT_THROW(document.startingLives(), Error);
    EXPECT_THROW(document.setStartingLives(3), Error);
}

} // namespace
} // namespace brickyard::fixtures
