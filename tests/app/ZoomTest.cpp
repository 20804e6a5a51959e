// Zoom: both views at one whole scale from 1 to 6, the window fitted to
// them, mouse editing exact at every scale, the choice kept in options.ini
// when the editor is left.

#include <optional>
#include <ostream>
#include <string>

#include <QPushButton>
#include <QTest>

#include "EditorFixture.h"
#include "QtPrinters.h"
#include "app/dialogs/PreferencesDialog.h"
#include "core/files/FileLimits.h"
#include "core/rom/IniFile.h"

namespace brickyard::fixtures {
namespace {

// Pictures compared by their colours only.
QImage Opaque(const QImage& picture) {
    // QImage's == also compares the pixel format, so both sides are brought to one format without
    // alpha. Two pictures that look alike then compare equal, however each was stored.
    return picture.convertToFormat(QImage::Format_RGB32);
}

// Adds one check to the editor fixture that holds a zoom against all the places where it shows:
// the window, both views, their scaled pictures and the two zoom actions.
class ZoomTest : public EditorFixture {
protected:
    // Works with or without an open image. A test that prepares the settings file has to write it
    // before calling this, because the window is asked for here.
    void expectZoom(int zoom) {
        MainWindow& w = window();
        EXPECT_EQ(w.zoom(), zoom);
        ImageView& level = levelView();
        ImageView& picker = pickerView();
        EXPECT_EQ(level.scale(), zoom);
        EXPECT_EQ(picker.scale(), zoom);
        // The views must be exactly the picture size times the zoom, not merely at least that
        // large. A stretched view would break the mapping from mouse position to cell.
        EXPECT_EQ(level.size(), QSize(kLevelWidth, kLevelHeight) * zoom);
        EXPECT_EQ(picker.size(), QSize(kPickerWidth, kPickerHeight) * zoom);
        // The window holds both views whole.
        EXPECT_GE(w.width(), level.width() + picker.width());
        // The views sit side by side, so their widths add up, while the height is checked against
        // the level view alone. The rectangles below cover the picker's height.
        EXPECT_GE(w.height(), level.height());
        for (const ImageView* view : {&level, &picker}) {
            // mapTo gives the view's corner in window coordinates, so a view that is scrolled or
            // partly pushed past an edge fails even when the window is large enough.
            const QRect inWindow(view->mapTo(&w, QPoint(0, 0)), view->size());
            EXPECT_TRUE(w.rect().contains(inWindow)) << view->objectName().toStdString();
        }
        // The scaled pictures are compared only while an image is open, since this check also runs
        // on a window that has none.
        if (document().isOpen()) {
            EXPECT_EQ(level.scaledPicture().size(), level.size());
            EXPECT_EQ(picker.scaledPicture().size(), picker.size());
        }
        // At the ends of the range one action is off: at 6 only zooming out is left, at 1 only
        // zooming in.
        EXPECT_EQ(action("actZoomIn")->isEnabled(), zoom < 6);
        EXPECT_EQ(action("actZoomOut")->isEnabled(), zoom > 1);
    }
};

TEST_F(ZoomTest, StepsWithinOneToSix) {
    openRom(writeRom(rom));
    expectZoom(2);
    // Taken before the first step, so that each step can be compared with the file as it was.
    const QString fileBefore = fileText(optionsPath());
    // Each zoom is the one expected after its action, starting from 2. The walk goes up to 6,
    // tries one step more and stays there, jumps to 1, tries one step less and stays there too.
    const struct {
        const char* action;
        int zoom;
    } steps[] = {
        {"actZoomIn", 3}, {"actZoomIn", 4},     {"actZoomIn", 5},     {"actZoomIn", 6},
        {"actZoomIn", 6}, {"actActualSize", 1}, {"actZoomOut", 1},    {"actZoomIn", 2},
        {"actZoomIn", 3}, {"actZoomOut", 2},    {"actActualSize", 1},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.action) + " to " + std::to_string(step.zoom));
        trigger(step.action);
        expectZoom(step.zoom);
        // The settings object follows each step at once; only the file waits.
        EXPECT_EQ(settings.zoom(), step.zoom);
        // A zoom step writes nothing.
        EXPECT_EQ(fileText(optionsPath()), fileBefore);
    }
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
}

// The zoom is written when the editor is left, kept only while it differs
// from the default: back at the default, the file is as the first start
// wrote it.
TEST_F(ZoomTest, SettingsFileHoldsTheZoomOnlyWhenItIsNotTwo) {
    // The window has to exist before the file is read, as its first start writes the text that
    // everything below is compared with.
    window();
    const QString firstStart = fileText(optionsPath());
    ASSERT_FALSE(firstStart.contains(QStringLiteral("[Editor]")));
    // Loads the file anew on each call, so it reports what is on disk and not what the settings
    // object holds.
    const auto savedZoom = [&] {
        return IniFile::Load(optionsPath(), kMaxSettingsBytes).value(u"Editor", u"Zoom");
    };
    // From 2 down to 1, which differs from the default and so adds a section at the end, leaving
    // the text before it untouched.
    trigger("actZoomOut");
    trigger("mnuExit");
    EXPECT_EQ(exitRequests, 1);
    EXPECT_EQ(fileText(optionsPath()), firstStart + QStringLiteral("[Editor]\nZoom=1\n\n"));
    // Back to 2: the section must go completely, not stay behind empty or with Zoom=2.
    trigger("actZoomIn");
    trigger("mnuExit");
    EXPECT_EQ(fileText(optionsPath()), firstStart);
    // Two steps lead from 2 to 4, and the file still has no section until the window closes.
    trigger("actZoomIn");
    trigger("actZoomIn");
    EXPECT_EQ(fileText(optionsPath()), firstStart);
    // Closing the window writes it as Exit does.
    window().close();
    EXPECT_EQ(savedZoom(), std::optional<QString>(QStringLiteral("4")));
    // So does the Preferences dialog when it applies.
    window().show();
    // From 4 straight to 1, where the step down changes nothing. The file still holds 4, so
    // reading 1 afterwards shows that the dialog wrote it.
    trigger("actActualSize");
    trigger("actZoomOut");
    EXPECT_TRUE(triggerWithDialog<PreferencesDialog>("actCreatePreferences", [](QDialog& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    }));
    EXPECT_EQ(savedZoom(), std::optional<QString>(QStringLiteral("1")));
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
}

// The window is sized for the views before there is a picture, so opening one must not change its
// size.
TEST_F(ZoomTest, WindowWithoutAnImageFitsTooAndKeepsItsSizeOnOpening) {
    trigger("actZoomIn");
    expectZoom(3);
    const QSize size = window().size();
    openRom(writeRom(rom));
    expectZoom(3);
    EXPECT_EQ(window().size(), size);
}

// One options.ini and the zoom it must lead to. The section text is appended to a fixed Options
// section and may be empty.
struct SavedZoom {
    const char* name;
    const char* editorSection;
    int zoom;
};

// GoogleTest finds this by the argument's type and prints the case's name instead of the raw bytes
// of the struct.
void PrintTo(const SavedZoom& zoom, std::ostream* out) {
    *out << zoom.name;
}

// ZoomTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SavedZoomTest : public ZoomTest, public testing::WithParamInterface<SavedZoom> {};

TEST_P(SavedZoomTest, WindowStartsAtTheZoomInTheSettingsFile) {
    // Has to come before the first use of the window, which takes its zoom from this file.
    programDir.writeText(QStringLiteral("options.ini"),
                         QStringLiteral("[Options]\nGridlineColour=4\n") +
                             QString::fromLatin1(GetParam().editorSection));
    expectZoom(GetParam().zoom);
    openRom(writeRom(rom));
    expectZoom(GetParam().zoom);
    // scaled() without a mode uses the fast transformation, so at a whole zoom each picture pixel
    // becomes a plain square block with no blended colours.
    EXPECT_EQ(Opaque(levelView().scaledPicture()),
              Opaque(levelView().picture().scaled(levelView().size())));
}

// Values outside the range go to the nearest end: 9 becomes 6 and 0 becomes 1.
INSTANTIATE_TEST_SUITE_P(Settings, SavedZoomTest,
                         testing::Values(SavedZoom{"None", "", 2},
                                         SavedZoom{"Four", "[Editor]\nZoom=4\n", 4},
                                         SavedZoom{"AboveTheLargest", "[Editor]\nZoom=9\n", 6},
                                         SavedZoom{"BelowTheSmallest", "[Editor]\nZoom=0\n", 1}),
                         [](const testing::TestParamInfo<SavedZoom>& param) {
                             return std::string(param.param.name);
                         });

// A click anywhere inside a cell edits exactly that cell, at every scale.
TEST_F(ZoomTest, MouseEditingIsExactAtEveryZoom) {
    openRom(writeRom(rom));
    constexpr int kRow = 3;
    constexpr int kColumn = 4;
    constexpr std::uint8_t kType = 3;
    // The corners are where rounding would slip into a neighbour. At zoom 6 the offset (15, 31)
    // with subPixel 5 lies 15 * 6 + 5 = 95 and 31 * 6 + 5 = 191 view pixels from the cell's
    // corner.
    const struct {
        const char* name;
        int zoom;
        QPoint inCell; // picture pixels from the cell's top left
        int subPixel;  // view pixels further right and down, below one picture pixel
    } cases[] = {
        {"Zoom1Middle", 1, {8, 16}, 0},       {"Zoom1TopLeft", 1, {0, 0}, 0},
        {"Zoom1BottomRight", 1, {15, 31}, 0}, {"Zoom6Middle", 6, {8, 16}, 0},
        {"Zoom6TopLeft", 6, {0, 0}, 0},       {"Zoom6BottomRight", 6, {15, 31}, 5},
        {"Zoom3BottomRight", 3, {15, 31}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        trigger("actActualSize");
        // Actual size gives 1, so zoom - 1 steps lead to the wanted scale.
        for (int z = 1; z < c.zoom; ++z) {
            trigger("actZoomIn");
        }
        ASSERT_EQ(window().zoom(), c.zoom);
        selectBlock(kType);
        const QPoint picturePixel = QPoint(kColumn * kCellWidth, kRow * kCellHeight) + c.inCell;
        const QPoint at = picturePixel * c.zoom + QPoint(c.subPixel, c.subPixel);
        QTest::mouseClick(&levelView(), Qt::LeftButton, {}, at);
        // The whole grid is compared, so a click that also changed another cell fails.
        LevelGrid expected = standard::StandardGrid(0);
        expected[static_cast<std::size_t>(kRow * kGridColumns + kColumn)] = kType;
        EXPECT_EQ(document().grid(), expected);
        EXPECT_EQ(Opaque(levelView().scaledPicture()),
                  Opaque(document()
                             .levelPicture(true, settings.gridlineColour())
                             .scaled(levelView().size())));
        // One undo must take the click back completely, which also gives the next case the same
        // starting grid.
        trigger("actUndo");
        ASSERT_EQ(document().grid(), standard::StandardGrid(0));
    }
}

} // namespace
} // namespace brickyard::fixtures
