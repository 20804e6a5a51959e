/*
 * Checks that a picture of many phases, drawn in one go or redrawn one place at a time, agrees
 * with drawing the phases singly. The suite loads the block sheet and the grids once and shares
 * them between tests. A test copies the grids it needs, draws with DrawOverview or
 * DrawPhaseThumbnail, then cuts single places out to compare them with DrawLevel, with black or
 * with an earlier picture. How one level looks is taken as given; the tests judge placing, size
 * and refusal.
 */
#include "core/graphics/Overview.h"

#include <vector>

#include <QImage>
#include <gtest/gtest.h>

#include "core/Error.h"
#include "core/graphics/BlockSheet.h"
#include "core/graphics/LevelRenderer.h"
#include "core/rom/RomDescription.h"
#include "demo/DemoImage.h"

namespace brickyard {
namespace {

// The demo image's phases and sheet: 100 different levels drawn with every
// join of ladders, so a tile in the wrong place or drawn from the wrong
// grid shows.
class OverviewTest : public testing::Test {
protected:
    // gtest runs this once, before the suite's first test, which is why the members it fills are
    // static. Grids are appended in phase order, so phases_[42] is the phase with index 42. Tests
    // must leave both members as they are, because later tests read the same ones.
    static void SetUpTestSuite() {
        const ByteArray rom = MakeDemoImage();
        const RomLayout layout = DemoLayout();
        const LevelPaletteBytes palettes = LoadLevelPalettes(rom, layout.LevelPaletteOffset);
        sheet_ = *BuildBlockSheet(layout, {rom, palettes, LoadDefaultPalette()});
        for (int phase = 0; phase < layout.NumberOfLevels; ++phase) {
            const auto offset =
                static_cast<std::size_t>(layout.LevelOffsets[static_cast<std::size_t>(phase)]);
            phases_.push_back(LoadLevel(ConstPackedLevel(rom.data() + offset, kLevelBytes)));
        }
    }

    // count must lie from 0 to the number of loaded phases; the end iterator is not checked. The
    // result is a copy, so a test may replace a grid in it without changing phases_.
    static std::vector<LevelGrid> firstPhases(int count) {
        return {phases_.begin(), phases_.begin() + count};
    }

    // Places run left to right, then top to bottom.
    static QImage tile(const QImage& overview, int place, int columns) {
        // With 4 columns, place 6 is column 6 % 4 = 2 of row 6 / 4 = 1.
        const QPoint at(place % columns * kLevelWidth, place / columns * kLevelHeight);
        return overview.copy(QRect(at, QSize(kLevelWidth, kLevelHeight)));
    }

    static bool allBlack(const QImage& picture) {
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                // The mask drops the alpha byte, so 0xFF000000 and 0x00000000 both count as black.
                if ((picture.pixel(x, y) & 0xFFFFFFu) != 0) {
                    return false;
                }
            }
        }
        return true;
    }

    static inline QImage sheet_;
    static inline std::vector<LevelGrid> phases_;
};

TEST_F(OverviewTest, EachPlaceHoldsItsPhaseOrBlack) {
    struct Case {
        const char* name;
        int phases;
        int columns;
        int rows;
    };
    // rows is phases / columns rounded up: 7 phases in threes take 3 rows and leave 2 places over,
    // and 100 in twelves take 9 rows, which is 108 places with 8 over. A single phase still gets a
    // picture 10 columns wide.
    const Case cases[] = {
        {"one phase", 1, 10, 1},
        {"one column", 7, 1, 7},
        {"rows of three, last one short", 7, 3, 3},
        {"fewer phases than columns", 7, 10, 1},
        {"rows filled exactly", 12, 12, 1},
        {"every demo phase, ten to a row", 100, 10, 10},
        {"every demo phase, twelve to a row", 100, 12, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<LevelGrid> grids = firstPhases(c.phases);
        const QImage overview = DrawOverview(grids, &sheet_, c.columns);
        ASSERT_EQ(overview.size(), QSize(c.columns * kLevelWidth, c.rows * kLevelHeight));
        // Runs to the end of the bottom row, past the last phase, so the places left over are
        // checked too.
        for (int place = 0; place < c.rows * c.columns; ++place) {
            SCOPED_TRACE(place);
            const QImage shown = tile(overview, place, c.columns);
            if (place < c.phases) {
                EXPECT_EQ(shown, DrawLevel(grids[static_cast<std::size_t>(place)], &sheet_, false,
                                           kDefaultGridlineColour));
            } else {
                EXPECT_TRUE(allBlack(shown));
            }
        }
    }
}

// A null sheet is valid input. allBlack also accepts a picture without pixels, so this says
// nothing about the size.
TEST_F(OverviewTest, WithoutASheetEveryCellIsBlack) {
    EXPECT_TRUE(allBlack(DrawOverview(firstPhases(5), nullptr, 2)));
}

// A view keeps its overview and redraws the one phase that changed.
TEST_F(OverviewTest, ThumbnailRedrawsOnlyItsPlace) {
    constexpr int kColumns = 4;
    std::vector<LevelGrid> grids = firstPhases(10);
    QImage overview = DrawOverview(grids, &sheet_, kColumns);
    // QImage shares its pixels until one copy is written to, so this keeps the old picture.
    const QImage before = overview;

    // In 3 rows of 4, place 6 has a neighbour on all four sides, so drawing that spills over an
    // edge shows.
    grids[6] = phases_[42];
    DrawPhaseThumbnail(overview, 6, kColumns, grids[6], &sheet_);

    // Equality with a full redraw shows both that place 6 has the new grid and that the other
    // places kept theirs. The next check makes sure the two phases look different, or a call that
    // drew nothing would pass.
    EXPECT_EQ(overview, DrawOverview(grids, &sheet_, kColumns));
    EXPECT_NE(tile(overview, 6, kColumns), tile(before, 6, kColumns));
}

TEST_F(OverviewTest, APlaceThePictureCannotHoldIsRefusedUntouched) {
    struct Case {
        const char* name;
        QImage target;
        int phase;
        int columns;
    };
    // Phase 2 in 2 columns falls in a second row that the picture lacks; in 3 columns it is the
    // third place of a row only two wide. Zero columns would mean a division by zero.
    const Case cases[] = {
        {"past the last row", QImage(2 * kLevelWidth, kLevelHeight, QImage::Format_ARGB32), 2, 2},
        {"past the right edge", QImage(2 * kLevelWidth, kLevelHeight, QImage::Format_ARGB32), 2, 3},
        {"negative phase", QImage(kLevelWidth, kLevelHeight, QImage::Format_ARGB32), -1, 1},
        {"no columns", QImage(kLevelWidth, kLevelHeight, QImage::Format_ARGB32), 0, 0},
        {"not 32-bit", QImage(kLevelWidth, kLevelHeight, QImage::Format_RGB888), 0, 1},
        {"no picture", QImage(), 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage target = c.target;
        // A new QImage has undefined pixels, so a known colour goes in before the comparison copy
        // is made.
        target.fill(Qt::gray);
        const QImage before = target;
        EXPECT_THROW(DrawPhaseThumbnail(target, c.phase, c.columns, phases_[0], &sheet_), Error);
        EXPECT_EQ(target, before);
    }
}

} // namespace
} // namespace brickyard
