// Edit → Copy Phase and Paste Phase: a phase on the clipboard as level data
// and as text; a paste is one step to undo; anything else is not pasted and
// the status bar says so.

#include <functional>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QStatusBar>
#include <QUndoStack>

#include "EditorFixture.h"
#include "QtPrinters.h"
#include "core/exchange/LevelDataFile.h"
#include "core/exchange/PhaseClipboard.h"

namespace brickyard::fixtures {
namespace {

// Copies and pastes phases through the real clipboard and checks both the clipboard formats and
// the effect on the document. The helpers turn grids into packed level bytes and place chosen
// content on the clipboard, so paste can be tried without a copy before it. The fixture opens an
// image with an empty clipboard, and the tests then press the shortcuts and look at the grid, the
// undo stack and the status bar. Rejected content must leave the document and its undo stack
// untouched.
LevelBytes Packed(const LevelGrid& grid) {
    LevelBytes bytes{};
    StoreLevel(grid, bytes);
    return bytes;
}

// Makes its own copy of the bytes, so the result stays valid when the argument is a temporary, as
// in most calls here.
QByteArray AsQByteArray(const ByteArray& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}

QClipboard& Clipboard() {
    return *QGuiApplication::clipboard();
}

// Offers the level data format alone, with no text beside it, so a paste cannot fall back on the
// text. The clipboard takes ownership of the mime object, so it is not deleted here.
void PutLevelData(const QByteArray& bytes) {
    auto* mime = new QMimeData;
    mime->setData(kPhaseMimeType, bytes);
    Clipboard().setMimeData(mime);
}

class CopyPastePhaseTest : public EditorFixture {
protected:
    CopyPastePhaseTest() {
        // The clipboard belongs to the application and outlives a test, so content left by an
        // earlier one could otherwise be pasted here.
        Clipboard().clear();
        openRom(writeRom(rom));
        // EXPECT, because gtest's ASSERT macros cannot be used in a constructor.
        EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
    }

    void copy() { pressShortcut(Qt::Key_C, Qt::ControlModifier); }
    void paste() { pressShortcut(Qt::Key_V, Qt::ControlModifier); }
    QString statusMessage() { return window().statusBar()->currentMessage(); }
    QUndoStack& undoStack() { return *document().undoStack(); }
};

TEST_F(CopyPastePhaseTest, CopyPutsThePhaseOnScreenAsLevelDataAndAsText) {
    // Moves to phase 2, so the test would notice a copy that took the first phase instead of the
    // one on screen.
    tapKey(Qt::Key_PageUp);
    // An edit with no key pressed since is part of the phase copied.
    document().paintCells({QPoint(0, 0)}, 9);
    LevelGrid expected = standard::StandardGrid(1);
    expected[0] = 9;
    const ByteArray file = EncodeLevelData(Packed(expected));
    const int steps = undoStack().count();

    copy();

    const QMimeData* mime = Clipboard().mimeData();
    ASSERT_NE(mime, nullptr);
    ASSERT_TRUE(mime->hasFormat(kPhaseMimeType));
    const QByteArray data = mime->data(kPhaseMimeType);
    EXPECT_EQ(data.size(), 54);
    EXPECT_TRUE(data.startsWith("WCDATA"));
    EXPECT_EQ(data, AsQByteArray(file));
    ASSERT_TRUE(mime->hasText());
    EXPECT_TRUE(mime->text().startsWith(QStringLiteral("Brickyard phase: ")))
        << mime->text().toStdString();
    // Reads the text back instead of comparing it letter by letter, so what counts is that it
    // yields the same phase.
    EXPECT_EQ(PhaseFromText(mime->text()), Packed(expected));
    EXPECT_FALSE(statusMessage().isEmpty());
    // Copying changes nothing.
    EXPECT_EQ(document().grid(), expected);
    EXPECT_EQ(undoStack().count(), steps);
}

TEST_F(CopyPastePhaseTest, PasteMakesThePhaseTheCopiedOneInOneStep) {
    const LevelBytes first = Packed(standard::StandardGrid(0));
    QString brokenText = PhaseToText(first);
    // Blanks and line breaks after the colon, as a chat program may add.
    for (qsizetype at = brokenText.size() - 16; at > 20; at -= 16) {
        brokenText.insert(at, at % 32 == 0 ? QStringLiteral("\r\n") : QStringLiteral(" \t"));
    }
    const struct {
        const char* name;
        std::function<void()> fill;
    } cases[] = {
        {"Copied",
         [&] {
             document().jumpTo(0);
             copy();
         }},
        {"TextOnly", [&] { Clipboard().setText(PhaseToText(first)); }},
        {"TextBrokenOverLines", [&] { Clipboard().setText(QStringLiteral("  ") + brokenText); }},
        {"LevelDataOnly", [&] { PutLevelData(AsQByteArray(EncodeLevelData(first))); }},
    };
    // Every way of filling the clipboard carries phase 1 and must give the same result in phase 3.
    // The undo at the end of a round restores phase 3, so the next round starts from an unmodified
    // image.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.fill();
        document().jumpTo(2);
        // The index and not the count: after the undo of an earlier round the undone step is still
        // on the stack, and the next paste replaces it. The count would then stay at 1 while the
        // index goes from 0 to 1.
        const int index = undoStack().index();

        paste();
        EXPECT_EQ(document().currentPhase(), 2);
        EXPECT_EQ(document().grid(), standard::StandardGrid(0));
        EXPECT_EQ(document().phaseBytes(2), first);
        // Compares with a newly drawn picture, which shows that the view followed the paste and
        // not just the data.
        EXPECT_EQ(levelView().picture(), document().levelPicture(true, settings.gridlineColour()));
        EXPECT_EQ(undoStack().index(), index + 1);
        EXPECT_EQ(action("actUndo")->text(), QStringLiteral("Undo Paste Phase into Phase 3"));
        EXPECT_EQ(child<QStatusBar>("stbStatus")->currentMessage(),
                  QStringLiteral("Paste Phase changed phase 3."));
        EXPECT_TRUE(document().isModified());
        // The other phases are as they were.
        EXPECT_EQ(document().phaseBytes(1), Packed(standard::StandardGrid(1)));

        trigger("actUndo");
        EXPECT_EQ(document().grid(), standard::StandardGrid(2));
        EXPECT_FALSE(document().isModified());
    }
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
}

TEST_F(CopyPastePhaseTest, UndoingAPasteBringsBackTheEditsItReplaced) {
    document().jumpTo(2);
    copy();
    document().jumpTo(0);
    // An edit to the very phase the paste will replace, so that undo has more to bring back than
    // the standard grid.
    document().paintCells({QPoint(0, 0)}, 9);
    LevelGrid painted = standard::StandardGrid(0);
    painted[0] = 9;

    paste();
    EXPECT_EQ(document().grid(), standard::StandardGrid(2));
    trigger("actUndo");
    EXPECT_EQ(document().grid(), painted);
    // The paint is still a step of its own, so the paste was not merged into it.
    EXPECT_EQ(action("actUndo")->text(), QStringLiteral("Undo Paint 1 Cell in Phase 1"));
    trigger("actUndo");
    EXPECT_EQ(document().grid(), standard::StandardGrid(0));
    EXPECT_FALSE(document().isModified());
    // Two steps were undone, so the first redo brings back the paint and the second the paste.
    trigger("actRedo");
    trigger("actRedo");
    EXPECT_EQ(document().grid(), standard::StandardGrid(2));
}

TEST_F(CopyPastePhaseTest, AnythingElseIsNotPasted) {
    QByteArray wrongHeader = AsQByteArray(EncodeLevelData(Packed(standard::StandardGrid(0))));
    wrongHeader[0] = 'X';
    // One byte short of the whole, 53 of 54, with the header intact, so only the length can give
    // it away.
    const QByteArray cut =
        AsQByteArray(EncodeLevelData(Packed(standard::StandardGrid(0)))).chopped(1);
    const struct {
        const char* name;
        std::function<void()> fill;
    } cases[] = {
        {"Empty", [] { Clipboard().clear(); }},
        {"PlainText", [] { Clipboard().setText(QStringLiteral("hello")); }},
        {"TextWithoutAWholePhase",
         [] { Clipboard().setText(QStringLiteral("Brickyard phase: 5743444154410102")); }},
        {"LevelDataCutShort", [&] { PutLevelData(cut); }},
        {"LevelDataWithAWrongHeader", [&] { PutLevelData(wrongHeader); }},
        {"Picture", [] { Clipboard().setImage(QImage(4, 4, QImage::Format_RGB32)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.fill();
        // Cleared in each round, so the message found after the paste cannot be left over from the
        // case before.
        window().statusBar()->clearMessage();
        paste();
        EXPECT_EQ(document().grid(), standard::StandardGrid(0));
        // Not even a step without effect may be added, or Undo would become available.
        EXPECT_EQ(undoStack().count(), 0);
        EXPECT_FALSE(document().isModified());
        EXPECT_FALSE(action("actUndo")->isEnabled());
        EXPECT_FALSE(statusMessage().isEmpty());
        EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
    }
}

TEST_F(CopyPastePhaseTest, CommandsNeedAnOpenImage) {
    EXPECT_TRUE(action("actCopyPhase")->isEnabled());
    EXPECT_TRUE(action("actPastePhase")->isEnabled());
    // Answers No should closing ask whether to save.
    prompts.saveAnswers = {Prompts::Answer::No};
    trigger("actCloseROM");
    ASSERT_FALSE(document().isOpen());
    EXPECT_FALSE(action("actCopyPhase")->isEnabled());
    EXPECT_FALSE(action("actPastePhase")->isEnabled());
    // The keys do nothing either.
    Clipboard().setText(QStringLiteral("kept"));
    copy();
    paste();
    EXPECT_EQ(Clipboard().text(), QStringLiteral("kept"));
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
}

} // namespace
} // namespace brickyard::fixtures
