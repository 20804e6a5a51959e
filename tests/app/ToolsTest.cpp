// The editing tools on the level view, the selection commands, the region
// clipboard and editing from the keyboard: each change one undo step named
// after its tool, and saved as shown.

#include <functional>

#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMimeData>
#include <QPalette>
#include <QStatusBar>
#include <QTest>
#include <QUndoStack>

#include "EditorFixture.h"
#include "QtPrinters.h"
#include "app/dialogs/ReplaceBlockTypeDialog.h"
#include "app/services/PhaseChangeReport.h"
#include "app/views/LevelView.h"
#include "core/editing/CellSelection.h"
#include "core/editing/GridRegion.h"

namespace brickyard::fixtures {
namespace {

class ToolsTest : public EditorFixture {
protected:
    ToolsTest() : path_(writeRom(rom)) {
        openRom(path_);
        EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
    }

    LevelView& view() { return *child<LevelView>("imgLevel"); }

    void press(int row, int column, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::mousePress(&view(), Qt::LeftButton, modifiers, cellCentre(row, column));
    }
    void moveTo(int row, int column) {
        const QPoint at = cellCentre(row, column);
        QMouseEvent move(QEvent::MouseMove, at, view().mapToGlobal(at), Qt::NoButton,
                         held_ ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&view(), &move);
    }
    void release(int row, int column, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::mouseRelease(&view(), Qt::LeftButton, modifiers, cellCentre(row, column));
    }
    // A press on one cell, a move to another and the release there.
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        press(from.y(), from.x(), modifiers);
        held_ = true;
        moveTo(to.y(), to.x());
        held_ = false;
        release(to.y(), to.x(), modifiers);
    }

    // The phase-0 grid with the cells (column, row) set to a type.
    static LevelGrid with(std::initializer_list<QPoint> cells, std::uint8_t type) {
        LevelGrid grid = standard::StandardGrid(0);
        for (const QPoint cell : cells) {
            grid[static_cast<std::size_t>(cell.y() * kGridColumns + cell.x())] = type;
        }
        return grid;
    }

    // One undo step with the text; saved, the file holds the grid.
    void expectOneStepSaved(const LevelGrid& expected, const QString& undoText) {
        EXPECT_EQ(document().grid(), expected);
        EXPECT_EQ(view().picture(), document().levelPicture(true, settings.gridlineColour()));
        EXPECT_EQ(document().undoStack()->count(), 1);
        EXPECT_EQ(action("actUndo")->text(), undoText);
        trigger("actSaveROM");
        LevelBytes packed{};
        StoreLevel(expected, PackedLevel(packed));
        const ByteArray file = fileBytes(path_);
        EXPECT_TRUE(std::equal(packed.begin(), packed.end(), file.begin() + standard::kFirstPhase));
        trigger("actUndo");
        EXPECT_EQ(document().grid(), standard::StandardGrid(0));
    }

    QString path_;
    bool held_ = false;
};

TEST_F(ToolsTest, EachToolChangesItsCellsInOneNamedStep) {
    const struct {
        const char* name;
        const char* tool;
        std::function<void()> gesture;
        LevelGrid expected;
        const char* undoText;
    } cases[] = {
        {"BrushDrag", "actToolBrush",
         [this] {
             drag({0, 0}, {2, 0});
         },
         with({{0, 0}, {1, 0}, {2, 0}}, 9), "Undo Paint 3 Cells in Phase 1"},
        {"LineDiagonal", "actToolLine",
         [this] {
             drag({1, 1}, {4, 4});
         },
         with({{1, 1}, {2, 2}, {3, 3}, {4, 4}}, 9), "Undo Line in Phase 1"},
        {"RectangleOutline", "actToolRectangle",
         [this] {
             drag({5, 4}, {3, 2});
         },
         with({{3, 2}, {4, 2}, {5, 2}, {3, 3}, {5, 3}, {3, 4}, {4, 4}, {5, 4}}, 9),
         "Undo Rectangle in Phase 1"},
        {"FilledRectangle", "actToolFilledRectangle",
         [this] {
             drag({0, 6}, {1, 7});
         },
         with({{0, 6}, {1, 6}, {0, 7}, {1, 7}}, 9), "Undo Filled Rectangle in Phase 1"},
        // Phase 0 holds each type once in a row: cell (0, 0) of type 0 and
        // (4, 1) of type 0 are not neighbours.
        {"FillOneCellArea", "actToolFill",
         [this] {
             drag({0, 0}, {0, 0});
         },
         with({{0, 0}}, 9), "Undo Fill in Phase 1"},
        {"ShiftFillEveryCellOfTheType", "actToolFill",
         [this] {
             drag({0, 0}, {0, 0}, Qt::ShiftModifier);
         },
         with({{0, 0}, {4, 1}, {8, 2}, {0, 4}, {4, 5}, {8, 6}}, 9),
         "Undo Replace Block Type in Phase 1"},
    };
    selectBlock(9);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        trigger(c.tool);
        ASSERT_TRUE(action(c.tool)->isChecked());
        EXPECT_EQ(child<QLabel>("lblStatusTool")->text(), action(c.tool)->iconText());
        c.gesture();
        expectOneStepSaved(c.expected, QString::fromLatin1(c.undoText));
        document().undoStack()->clear();
    }
}

TEST_F(ToolsTest, ShapesShowTheirCellsWhileHeldAndEscapeDropsThem) {
    trigger("actToolRectangle");
    selectBlock(9);
    moveTo(2, 2);
    EXPECT_EQ(view().previewCells(), QList<QPoint>{QPoint(2, 2)}) << "before the click";
    press(2, 2);
    held_ = true;
    moveTo(4, 4);
    EXPECT_EQ(view().previewCells().size(), 8);
    EXPECT_EQ(document().grid(), standard::StandardGrid(0)) << "nothing changes while held";
    tapKey(Qt::Key_Escape);
    EXPECT_TRUE(view().previewCells().isEmpty());
    held_ = false;
    release(4, 4);
    EXPECT_EQ(document().grid(), standard::StandardGrid(0));
    EXPECT_FALSE(document().isModified());
}

TEST_F(ToolsTest, ToolKeysChooseToolsAndBlockKeysStillChooseTypes) {
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* tool;
    } cases[] = {
        {Qt::Key_L, Qt::NoModifier, "actToolLine"},
        {Qt::Key_U, Qt::NoModifier, "actToolRectangle"},
        {Qt::Key_U, Qt::ShiftModifier, "actToolFilledRectangle"},
        {Qt::Key_G, Qt::NoModifier, "actToolFill"},
        {Qt::Key_M, Qt::NoModifier, "actToolSelect"},
        {Qt::Key_P, Qt::NoModifier, "actToolBrush"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool);
        pressShortcut(c.key, c.modifiers);
        EXPECT_TRUE(action(c.tool)->isChecked());
        EXPECT_TRUE(action(c.tool)->toolTip().contains(
            QKeySequence(QKeyCombination(c.modifiers, static_cast<Qt::Key>(c.key)))
                .toString(QKeySequence::NativeText)));
    }
    tapKey(Qt::Key_C);
    EXPECT_EQ(window().selectedBlock(), 12);
    EXPECT_TRUE(action("actToolBrush")->isChecked());
}

// Dark lines either side of a solid line in the highlight colour stay
// readable on every block colour.
TEST_F(ToolsTest, SelectionOutlineIsDarkAndHighlightedOverEveryCell) {
    trigger("actSelectAll");
    const QImage shot = view().grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb highlight = view().palette().color(QPalette::Highlight).rgb();
    const int cellWidth = kCellWidth * view().scale();
    for (int column = 0; column < kGridColumns; ++column) {
        SCOPED_TRACE(column);
        // The corners are where the side lines cross.
        const int first = std::max(column * cellWidth, 3);
        const int last = std::min((column + 1) * cellWidth, kGridColumns * cellWidth - 3);
        for (int x = first; x < last; ++x) {
            EXPECT_EQ(shot.pixel(x, 0), qRgb(0, 0, 0)) << x;
            EXPECT_EQ(shot.pixel(x, 1), highlight) << x;
            EXPECT_EQ(shot.pixel(x, 2), highlight) << x;
            EXPECT_EQ(shot.pixel(x, 3), qRgb(0, 0, 0)) << x;
        }
    }
    pressShortcut(Qt::Key_Escape);
    EXPECT_EQ(view().grab().toImage().convertToFormat(QImage::Format_RGB32),
              view().scaledPicture().convertToFormat(QImage::Format_RGB32))
        << "nothing is left of it";
}

TEST_F(ToolsTest, RightClickPicksUpATypeInEveryTool) {
    for (const char* tool : {"actToolBrush", "actToolLine", "actToolRectangle",
                             "actToolFilledRectangle", "actToolFill", "actToolSelect"}) {
        SCOPED_TRACE(tool);
        trigger(tool);
        selectBlock(0);
        QTest::mouseClick(&view(), Qt::RightButton, {}, cellCentre(0, 7));
        EXPECT_EQ(window().selectedBlock(), 7);
    }
    EXPECT_EQ(document().grid(), standard::StandardGrid(0));
}

TEST_F(ToolsTest, SelectionDeleteCutFlipAndMove) {
    trigger("actToolSelect");
    drag({0, 0}, {1, 1});
    ASSERT_EQ(view().selection(), QRect(0, 0, 2, 2));
    // Selecting is a step of its own (UndoTest); these count the edits.
    document().undoStack()->clear();

    trigger("actDeleteCells");
    expectOneStepSaved(with({{0, 0}, {1, 0}, {0, 1}, {1, 1}}, 0), "Undo Delete in Phase 1");
    document().undoStack()->clear();

    trigger("actCutCells");
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("Brickyard region 2x2 at row 1, column 1:\n01\nCD"));
    expectOneStepSaved(with({{0, 0}, {1, 0}, {0, 1}, {1, 1}}, 0), "Undo Cut in Phase 1");
    document().undoStack()->clear();

    trigger("actFlipHorizontal");
    LevelGrid flipped = standard::StandardGrid(0);
    std::swap(flipped[0], flipped[1]);
    std::swap(flipped[12], flipped[13]);
    expectOneStepSaved(flipped, "Undo Flip Horizontally in Phase 1");
    document().undoStack()->clear();

    // A drag inside the selection moves it; the cells it leaves take type 0.
    drag({1, 1}, {2, 1});
    LevelGrid moved = with({{0, 0}, {0, 1}}, 0);
    moved[1] = 0;
    moved[2] = 1;
    moved[13] = 12;
    moved[14] = 13;
    expectOneStepSaved(moved, "Undo Move in Phase 1");
    document().undoStack()->clear();

    // A click outside drops the selection; with none, a flip takes the phase.
    drag({8, 5}, {8, 5});
    EXPECT_TRUE(view().selection().isNull());
    document().undoStack()->clear();
    trigger("actFlipVertical");
    LevelGrid upsideDown{};
    for (int row = 0; row < kGridRows; ++row) {
        for (int column = 0; column < kGridColumns; ++column) {
            upsideDown[static_cast<std::size_t>(row * kGridColumns + column)] =
                standard::StandardGrid(
                    0)[static_cast<std::size_t>((kGridRows - 1 - row) * kGridColumns + column)];
        }
    }
    expectOneStepSaved(upsideDown, "Undo Flip Vertically in Phase 1");
}

TEST_F(ToolsTest, CopiedCellsFloatUntilAClickPlacesThemClippedAtTheEdge) {
    trigger("actToolSelect");
    drag({0, 0}, {2, 1});
    document().undoStack()->clear();
    trigger("actCopyPhase");
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(mime->hasFormat(QStringLiteral("application/x-brickyard-region")));
    EXPECT_EQ(mime->text(), QStringLiteral("Brickyard region 3x2 at row 1, column 1:\n012\nCDE"));

    trigger("actPastePhase");
    moveTo(6, 10);
    EXPECT_EQ(view().floatingCells(), QRect(10, 6, 2, 2)) << "clipped at the right edge";
    EXPECT_EQ(document().grid(), standard::StandardGrid(0)) << "nothing placed yet";
    press(6, 10);
    release(6, 10);
    EXPECT_TRUE(view().floatingCells().isNull());
    LevelGrid expected = standard::StandardGrid(0);
    expected[6 * kGridColumns + 10] = 0;
    expected[6 * kGridColumns + 11] = 1;
    expected[7 * kGridColumns + 10] = 12;
    expected[7 * kGridColumns + 11] = 13;
    expectOneStepSaved(expected, "Undo Paste in Phase 1");

    // From a chat message, into another phase; Escape drops it.
    QGuiApplication::clipboard()->setText(QStringLiteral("Brickyard region 1x1:\r\n7\r\n"));
    tapKey(Qt::Key_PageUp);
    trigger("actPastePhase");
    moveTo(0, 0);
    EXPECT_EQ(view().floatingCells(), QRect(0, 0, 1, 1));
    tapKey(Qt::Key_Escape);
    EXPECT_TRUE(view().floatingCells().isNull());
    press(0, 0);
    release(0, 0);
    EXPECT_EQ(cell(0, 0), 0) << "the brush with type 0 on an empty cell";
}

// What floats on screen is what gets saved: saving places it first, and
// closing asks about it as about any unsaved change; Cancel leaves it
// floating, to be placed as before.
TEST_F(ToolsTest, SavingOrClosingPlacesAFloatingPasteFirst) {
    trigger("actToolSelect");
    drag({0, 0}, {1, 0});
    trigger("actCopyPhase");
    trigger("actPastePhase");
    moveTo(6, 4);
    ASSERT_FALSE(view().floatingCells().isNull());
    trigger("actSaveROM");
    EXPECT_TRUE(view().floatingCells().isNull());
    LevelGrid expected = standard::StandardGrid(0);
    expected[6 * kGridColumns + 4] = 0;
    expected[6 * kGridColumns + 5] = 1;
    EXPECT_EQ(document().grid(), expected);
    EXPECT_FALSE(document().isModified());
    LevelBytes packed{};
    StoreLevel(expected, PackedLevel(packed));
    const ByteArray file = fileBytes(path_);
    EXPECT_TRUE(std::equal(packed.begin(), packed.end(), file.begin() + standard::kFirstPhase));

    trigger("actPastePhase");
    moveTo(3, 3);
    prompts.saveAnswers = {Prompts::Answer::Cancel};
    trigger("actCloseROM");
    EXPECT_EQ(prompts.saveQuestions.size(), 1);
    EXPECT_TRUE(document().isOpen());
    EXPECT_EQ(view().floatingCells(), QRect(3, 3, 2, 1));
    EXPECT_EQ(document().grid(), expected);
    EXPECT_FALSE(document().isModified());
    press(3, 3);
    release(3, 3);
    EXPECT_EQ(cell(3, 3), 0);
    EXPECT_EQ(cell(3, 4), 1);
}

TEST_F(ToolsTest, KeyboardMovesTheCursorPaintsSelectsAndPlaces) {
    selectBlock(9);
    press(2, 2);
    release(2, 2);
    ASSERT_EQ(QApplication::focusWidget(), &view()) << "a click gives the view the focus";
    document().undoStack()->clear();
    document().paintCells({QPoint(2, 2)}, static_cast<std::uint8_t>(standard::StandardGrid(0)[26]));
    document().undoStack()->clear();
    ASSERT_EQ(document().grid(), standard::StandardGrid(0));

    tapKey(Qt::Key_Right);
    tapKey(Qt::Key_Down);
    EXPECT_EQ(view().cursorCell(), QPoint(3, 3));
    const QString described = QStringLiteral("Row 4, Column 4: block type %1")
                                  .arg(standard::StandardGrid(0)[3 * kGridColumns + 3]);
    EXPECT_EQ(child<QLabel>("lblStatusPosition")->text(), described);
    EXPECT_EQ(view().accessibleDescription(), described);

    tapKey(Qt::Key_Space);
    expectOneStepSaved(with({{3, 3}}, 9), "Undo Paint 1 Cell in Phase 1");
    EXPECT_EQ(child<QLabel>("lblStatusPosition")->text(), described) << "follows the undo";

    tapKey(Qt::Key_Right, Qt::ShiftModifier);
    tapKey(Qt::Key_Right, Qt::ShiftModifier);
    tapKey(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(view().selection(), QRect(3, 3, 3, 2));
    tapKey(Qt::Key_Escape);
    EXPECT_TRUE(view().selection().isNull());

    // Enter places a floating paste at the cursor.
    QGuiApplication::clipboard()->setText(QStringLiteral("Brickyard region 2x1:\nFF"));
    trigger("actPastePhase");
    tapKey(Qt::Key_Left);
    tapKey(Qt::Key_Return);
    expectOneStepSaved(with({{4, 4}, {5, 4}}, 15), "Undo Paste in Phase 1");
}

TEST_F(ToolsTest, SelectAllThenCopyIsThePhasesCopy) {
    trigger("actSelectAll");
    EXPECT_EQ(view().selection(), QRect(0, 0, kGridColumns, kGridRows));
    trigger("actCopyPhase");
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasFormat(
        QStringLiteral("application/x-brickyard-phase")));
}

// The dialog names the types as the description file does, as the status
// bar and the block picker do.
TEST_F(ToolsTest, ReplaceBlockTypeNamesTheTypes) {
    rom.layout().BlockTable[7].Name = QStringLiteral("Bomb");
    programDir.writeText(QStringLiteral("Data/WreckingCrewJUE.ini"), rom.descriptionText());
    openRom(writeRom(rom, QStringLiteral("named.nes")));
    QStringList items;
    EXPECT_TRUE(triggerWithDialog<ReplaceBlockTypeDialog>("actReplaceBlockType", [&](auto& d) {
        const auto* box = d.template findChild<QComboBox*>(QStringLiteral("cboTo"));
        for (int type = 0; type < box->count(); ++type) {
            items.append(box->itemText(type));
        }
        d.reject();
    }));
    ASSERT_EQ(items.size(), kBlockTypes);
    EXPECT_EQ(items[7], QStringLiteral("Block type 7 (Bomb, key 7)"));
    EXPECT_EQ(items[11], QStringLiteral("Block type 11 (key B)"));
}

TEST_F(ToolsTest, ReplaceBlockTypeInThisPhaseOrInAll) {
    EXPECT_TRUE(triggerWithDialog<ReplaceBlockTypeDialog>("actReplaceBlockType", [](auto& d) {
        d.setTypes(3, 9);
        d.accept();
    }));
    LevelGrid expected = standard::StandardGrid(0);
    std::replace(expected.begin(), expected.end(), std::uint8_t{3}, std::uint8_t{9});
    expectOneStepSaved(expected, "Undo Replace Block Type in Phase 1");

    document().undoStack()->clear();
    EXPECT_TRUE(triggerWithDialog<ReplaceBlockTypeDialog>("actReplaceBlockType", [](auto& d) {
        d.setTypes(15, 0);
        d.setAllPhases(true);
        d.accept();
    }));
    EXPECT_EQ(document().undoStack()->count(), 1);
    QList<int> changed;
    for (int phase = 0; phase < standard::kPhases; ++phase) {
        LevelGrid want = standard::StandardGrid(phase);
        std::replace(want.begin(), want.end(), std::uint8_t{15}, std::uint8_t{0});
        EXPECT_EQ(LoadLevel(document().phaseBytes(phase)), want) << phase;
        if (want != standard::StandardGrid(phase)) {
            changed.append(phase);
        }
    }
    // Phases away from the screen changed: the status bar says which.
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_EQ(child<QStatusBar>("stbStatus")->currentMessage(),
              ChangedPhasesText(QStringLiteral("Replace Block Type in All Phases"), changed));
    trigger("actUndo");
    for (int phase = 0; phase < standard::kPhases; ++phase) {
        EXPECT_EQ(LoadLevel(document().phaseBytes(phase)), standard::StandardGrid(phase));
    }
}

// Inverted, a selection holds every cell around the rectangle: Delete clears
// them all as one step and keeps the rectangle's.
TEST_F(ToolsTest, DeleteClearsAnInvertedSelection) {
    const QRect kept(2, 1, 3, 2);
    trigger("actToolSelect");
    drag(kept.topLeft(), kept.bottomRight());
    pressShortcut(Qt::Key_I, Qt::ControlModifier);
    const CellSelection around = CellSelection::fromRect(kept).inverted();
    ASSERT_EQ(view().selectedCells(), around);
    document().undoStack()->clear();

    pressShortcut(Qt::Key_Delete);
    LevelGrid expected{};
    const LevelGrid standard = standard::StandardGrid(0);
    for (int index = 0; index < kGridCells; ++index) {
        const auto at = static_cast<std::size_t>(index);
        expected[at] = kept.contains(QPoint(index % kGridColumns, index / kGridColumns))
                           ? standard[at]
                           : std::uint8_t{0};
    }
    expectOneStepSaved(expected, "Undo Delete in Phase 1");
    pressShortcut(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(document().grid(), standard);
    EXPECT_EQ(view().selectedCells(), around);
}

// What takes a rectangle of cells leaves the image and the clipboard alone
// with a selection of another shape, and says why.
TEST_F(ToolsTest, ANonRectangularSelectionIsNotCopiedCutFlippedOrMoved) {
    trigger("actToolSelect");
    drag({2, 1}, {4, 2});
    trigger("actInvertSelection");
    const CellSelection selected = document().selectedCells();
    const int steps = document().undoStack()->count();
    const struct {
        const char* name;
        std::function<void()> act;
        const char* said;
    } cases[] = {
        {"Copy", [this] { pressShortcut(Qt::Key_C, Qt::ControlModifier); },
         "Copy needs a rectangular selection."},
        {"Cut", [this] { pressShortcut(Qt::Key_X, Qt::ControlModifier); },
         "Cut needs a rectangular selection."},
        {"FlipHorizontally", [this] { trigger("actFlipHorizontal"); },
         "Flipping needs a rectangular selection."},
        {"FlipVertically", [this] { trigger("actFlipVertical"); },
         "Flipping needs a rectangular selection."},
        {"Move",
         [this] {
             drag({0, 0}, {1, 0});
         },
         "Moving needs a rectangular selection."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
        window().statusBar()->clearMessage();
        c.act();
        EXPECT_EQ(window().statusBar()->currentMessage(), QString::fromLatin1(c.said));
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
        EXPECT_EQ(document().grid(), standard::StandardGrid(0));
        EXPECT_EQ(document().selectedCells(), selected);
        EXPECT_EQ(document().undoStack()->count(), steps);
    }
}

} // namespace
} // namespace brickyard::fixtures
