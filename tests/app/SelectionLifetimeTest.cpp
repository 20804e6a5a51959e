// How long a selection lasts: it marks cells of the phase on screen, so it
// goes when the phase on screen is another or was rewritten as a whole, and
// stays through edits of its cells; undo and redo bring back the selection of
// their step. A floating paste is not the phase's: it floats on until placed
// or dropped.

#include <functional>
#include <ostream>
#include <string>

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QUndoStack>

#include "EditorFixture.h"
#include "QtPrinters.h"
#include "app/views/LevelView.h"
#include "core/files/FileIO.h"

namespace brickyard::fixtures {
namespace {

// Makes a selection on the first phase, does one thing to the document or view, and checks whether
// the selection is still there. The table kCases supplies the actions and the expected outcome,
// and one parametrised test runs them all in the same order: prepare, select by dragging, act,
// compare. Where the selection should be gone, Delete must also add no undo step. The last test
// uses the same fixture without a parameter and follows a floating paste through Revert and paging
// until a click places it.
class SelectionLifetimeTest;

// One row of the table. It comes before the fixture because the fixture's base WithParamInterface
// takes it as its type, while its functions need no more than the fixture's declared name. An
// empty prepare is skipped; act is called unchecked, so each row must have one.
struct Case {
    const char* name;
    // Done before the selection is made.
    std::function<void(SelectionLifetimeTest&)> prepare;
    std::function<void(SelectionLifetimeTest&)> act;
    bool keepsSelection;
};

// GoogleTest finds this by argument-dependent lookup and prints the name; otherwise it would show
// a failing parameter as raw bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// The functions in kCases stand outside the class, so the helpers are public and the using lines
// bring the members of EditorFixture they need into the public part.
class SelectionLifetimeTest : public EditorFixture, public ::testing::WithParamInterface<Case> {
public:
    SelectionLifetimeTest() : path_(writeRom(rom)) {
        openRom(path_);
        EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
    }

    // What the cases use.
    using EditorFixture::document;
    using EditorFixture::fileBytes;
    using EditorFixture::prompts;
    using EditorFixture::tapKey;
    using EditorFixture::trigger;

    LevelView& view() { return *child<LevelView>("imgLevel"); }
    QUndoStack& stack() { return *document().undoStack(); }
    const QString& path() const { return path_; }

    void click(QPoint cell) {
        // A QPoint holds column then row, but cellCentre takes row then column, hence y before x.
        QTest::mouseClick(&view(), Qt::LeftButton, Qt::NoModifier, cellCentre(cell.y(), cell.x()));
    }
    // A drag with the left button from one cell to another.
    void drag(QPoint from, QPoint to) {
        const QPoint start = cellCentre(from.y(), from.x());
        const QPoint end = cellCentre(to.y(), to.x());
        QTest::mousePress(&view(), Qt::LeftButton, Qt::NoModifier, start);
        // A move event names no button as its cause, but the left one has to be given as held;
        // hover sends the same event without it, and the view would not take that for a drag.
        QMouseEvent move(QEvent::MouseMove, end, view().mapToGlobal(end), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&view(), &move);
        QTest::mouseRelease(&view(), Qt::LeftButton, Qt::NoModifier, end);
    }
    void hover(QPoint cell) {
        const QPoint at = cellCentre(cell.y(), cell.x());
        QMouseEvent move(QEvent::MouseMove, at, view().mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(&view(), &move);
    }
    void paint(QPoint cell, std::uint8_t type) {
        document().beginStroke();
        document().paintCells({cell}, type);
    }
    static LevelBytes filledPhase(std::uint8_t byte) {
        LevelBytes bytes{};
        bytes.fill(byte);
        return bytes;
    }

private:
    QString path_;
};

// Columns 2 to 4 and rows 2 to 3. QRect's bottomRight is the last cell inside, (4, 3), so dragging
// from corner to corner marks exactly this area.
const QRect kSelected(2, 2, 3, 2);
constexpr auto kFirstPhaseByte = static_cast<std::size_t>(standard::kFirstPhase);

TEST_P(SelectionLifetimeTest, GoesWithTheCellsItMarked) {
    const Case& c = GetParam();
    if (c.prepare) {
        c.prepare(*this);
    }
    trigger("actToolSelect");
    drag(kSelected.topLeft(), kSelected.bottomRight());
    // Without this check, a drag that selected nothing would let the cases that expect no
    // selection pass.
    ASSERT_EQ(view().selection(), kSelected);

    c.act(*this);
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
    if (c.keepsSelection) {
        EXPECT_EQ(view().selection(), kSelected);
    } else {
        EXPECT_EQ(view().selection(), QRect()) << "still outlined";
        // Delete has nothing left to clear.
        const int steps = stack().count();
        trigger("actDeleteCells");
        EXPECT_EQ(stack().count(), steps);
    }
}

const Case kCases[] = {
    Case{"Revert",
         [](SelectionLifetimeTest& t) {
             // Modifies the document before the selection is made, so that Revert has something to
             // undo and asks the question answered below.
             t.paint({8, 5}, 3);
         },
         [](SelectionLifetimeTest& t) {
             t.prompts.confirmations = {true};
             t.trigger("actRevert");
         },
         false},
    Case{"ReloadFromDisk", nullptr,
         [](SelectionLifetimeTest& t) {
             ByteArray changed = t.fileBytes(t.path());
             changed[kFirstPhaseByte] ^= 0xFF;
             WriteWholeFile(t.path(), changed);
             t.document().reload();
         },
         false},
    Case{"ImportLevelIntoThisPhase", nullptr,
         [](SelectionLifetimeTest& t) { t.document().importLevel(0, t.filledPhase(0x11)); }, false},
    Case{"RestorePoint", nullptr,
         [](SelectionLifetimeTest& t) {
             ByteArray restored = t.document().bytes();
             // Changes four bits in the second byte of the phase on screen. Even so small a
             // difference counts as a rewrite of the phase and drops the selection.
             restored[kFirstPhaseByte + 1] ^= 0x0F;
             t.document().replaceBytes(restored, QStringLiteral("Restore Point"));
         },
         false},
    // The selection a rewrite dropped stays dropped through its undo and redo.
    Case{"UndoImportLevel", nullptr,
         [](SelectionLifetimeTest& t) {
             t.document().importLevel(0, t.filledPhase(0x22));
             t.trigger("actUndo");
         },
         false},
    Case{"RedoImportLevel", nullptr,
         [](SelectionLifetimeTest& t) {
             t.document().importLevel(0, t.filledPhase(0x22));
             t.trigger("actUndo");
             t.trigger("actRedo");
         },
         false},
    // Undoing a paste or a move brings back the selection it replaced.
    Case{"UndoPaste", nullptr,
         [](SelectionLifetimeTest& t) {
             // A region two cells wide and one high, with types 0 and 1. Pasting makes it float,
             // hover takes it to (6, 6) and the click places it, which selects the placed cells
             // instead.
             QGuiApplication::clipboard()->setText(QStringLiteral("Brickyard region 2x1:\n01"));
             t.trigger("actPastePhase");
             t.hover({6, 6});
             t.click({6, 6});
             ASSERT_EQ(t.view().selection(), QRect(6, 6, 2, 1));
             t.trigger("actUndo");
         },
         true},
    Case{"UndoMove", nullptr,
         [](SelectionLifetimeTest& t) {
             // The drag starts inside the selection, so it moves the cells. From (2, 2) to (3, 4)
             // is one column right and two rows down, which takes the 3 by 2 area to (3, 4).
             t.drag({2, 2}, {3, 4});
             ASSERT_EQ(t.view().selection(), QRect(3, 4, 3, 2));
             t.trigger("actUndo");
         },
         true},
    Case{"UndoTheSelection", nullptr, [](SelectionLifetimeTest& t) { t.trigger("actUndo"); },
         false},
    Case{"PageBack", nullptr, [](SelectionLifetimeTest& t) { t.tapKey(Qt::Key_PageDown); }, false},
    Case{"PageBackAndForward", nullptr,
         [](SelectionLifetimeTest& t) {
             t.tapKey(Qt::Key_PageDown);
             // Paging, unlike Undo, brings no selection back.
             t.tapKey(Qt::Key_PageUp);
         },
         false},
    Case{"PaintInsideIt", nullptr,
         [](SelectionLifetimeTest& t) {
             t.paint({3, 2}, 5);
         },
         true},
    Case{"UndoPaintInsideIt", nullptr,
         [](SelectionLifetimeTest& t) {
             t.paint({3, 2}, 5);
             t.trigger("actUndo");
         },
         true},
    Case{"DeleteItsCellsAndUndo", nullptr,
         [](SelectionLifetimeTest& t) {
             t.trigger("actDeleteCells");
             t.trigger("actUndo");
         },
         true},
    Case{"ImportLevelIntoAnotherPhase", nullptr,
         [](SelectionLifetimeTest& t) { t.document().importLevel(3, t.filledPhase(0x33)); }, true},
    Case{"StartingLives", nullptr,
         [](SelectionLifetimeTest& t) { t.document().setStartingLives(7); }, true},
    // A restore point or patch that rewrites only other phases leaves this one.
    Case{"RestorePointOfAnotherPhase", nullptr,
         [](SelectionLifetimeTest& t) {
             ByteArray restored = t.document().bytes();
             // Three phases of kLevelBytes further on is the first byte of phase 4, so the phase
             // on screen keeps its bytes.
             restored[kFirstPhaseByte + 3 * kLevelBytes] ^= 0x0F;
             t.document().replaceBytes(restored, QStringLiteral("Restore Point"));
         },
         true},
    Case{"UndoRestorePointOfAnotherPhase", nullptr,
         [](SelectionLifetimeTest& t) {
             ByteArray restored = t.document().bytes();
             restored[kFirstPhaseByte + 3 * kLevelBytes] ^= 0x0F;
             t.document().replaceBytes(restored, QStringLiteral("Restore Point"));
             t.trigger("actUndo");
         },
         true}};

// GoogleTest makes this part of the test's name, so the names in the table must be unique and
// consist of letters and digits.
std::string CaseName(const ::testing::TestParamInfo<Case>& param) {
    return param.param.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, SelectionLifetimeTest, ::testing::ValuesIn(kCases), CaseName);

// A paste floating when the phase is rewritten or another is shown is not
// lost: it floats on over what the view shows and is placed there.
TEST_F(SelectionLifetimeTest, FloatingPasteOutlivesRevertAndPaging) {
    trigger("actToolSelect");
    drag({0, 0}, {1, 0});
    trigger("actCopyPhase");
    const std::uint8_t first = cell(0, 0);
    const std::uint8_t second = cell(0, 1);
    // Makes the document modified, so that Revert asks and takes the Yes given below.
    paint({9, 5}, 3);
    trigger("actPastePhase");
    hover({4, 6});
    ASSERT_EQ(view().floatingCells(), QRect(4, 6, 2, 1));

    prompts.confirmations = {true};
    trigger("actRevert");
    EXPECT_EQ(view().floatingCells(), QRect(4, 6, 2, 1));
    tapKey(Qt::Key_PageUp);
    ASSERT_EQ(document().currentPhase(), 1);
    EXPECT_EQ(view().floatingCells(), QRect(4, 6, 2, 1));

    click({4, 6});
    EXPECT_TRUE(view().floatingCells().isNull());
    // The paste was placed at column 4, row 6, and cell takes the row first.
    EXPECT_EQ(cell(6, 4), first);
    EXPECT_EQ(cell(6, 5), second);
    EXPECT_EQ(view().selection(), QRect(4, 6, 2, 1));
}

} // namespace
} // namespace brickyard::fixtures
