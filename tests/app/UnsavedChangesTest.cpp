// Unsaved changes: the status bar says so, and leaving the image (Exit, the
// close box, opening another image) offers to save them first.

#include <algorithm>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>

#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QUndoStack>

#include "EditorFixture.h"
#include "QtPrinters.h"
#include "app/views/LevelView.h"
#include "core/rom/LevelCodec.h"

namespace brickyard::fixtures {
namespace {

// Checks when the editor counts the image as changed and what happens to the changes when the user
// leaves it. UnsavedChangesFixture writes two images into separate folders and opens the first.
// Plain tests then follow the modified mark and a floating paste, while LeavingTheImageTest runs
// every way of leaving against every reply. Answers to the save question are queued in prompts
// before the command that asks, and the file is read back from disk to tell what was saved.
const QString kQuestion = QStringLiteral("Save changes to level.nes before closing?");

// The standard image open from its own folder.
class UnsavedChangesFixture : public EditorFixture {
protected:
    // Both paths are member initializers, so the files are written before this body opens the
    // first.
    UnsavedChangesFixture() {
        openRom(romPath);
        EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
    }

    QString modifiedText() { return child<QLabel>("lblStatusModified")->text(); }
    // The high nibble of the first byte of phase 1 in the file: cell 0.
    int savedFirstCell() {
        // Reads the file and not the document, so a paint shows up only once it is saved. A first
        // byte of 0x7n gives 7.
        return fileBytes(romPath)[static_cast<std::size_t>(standard::kFirstPhase)] >> 4;
    }

    // The folder of its own lets a test move it away and make saving fail while the other image
    // stays in reach.
    QString romPath = writeRom(rom, QStringLiteral("roms/level.nes"));
    QString otherPath = writeRom(rom, QStringLiteral("other/other.nes"));
};

using UnsavedChangesTest = UnsavedChangesFixture;

TEST_F(UnsavedChangesTest, StatusBarSaysModifiedExactlyWhileTheImageDiffers) {
    // The steps run in order on one document, each starting where the last ended. Saving moves the
    // unmodified point: the undo after it makes the image differ from the file, and the redo makes
    // it match again.
    const struct {
        const char* name;
        std::function<void()> step;
        bool modified;
    } steps[] = {
        {"Opened", [] {}, false},
        {"Painted", [&] { document().paintCells({QPoint(0, 0)}, 7); }, true},
        {"Paged", [&] { tapKey(Qt::Key_PageUp); }, true},
        {"Undone", [&] { trigger("actUndo"); }, false},
        {"Redone", [&] { trigger("actRedo"); }, true},
        {"Saved", [&] { trigger("actSaveROM"); }, false},
        {"UndoneAfterTheSave", [&] { trigger("actUndo"); }, true},
        {"GridlinesSwitched",
         [&] {
             // Returns to the saved state first, so that switching the gridlines is the only thing
             // that could set the mark.
             trigger("actRedo");
             trigger("tlbGridlines");
         },
         false},
        {"LivesChanged", [&] { document().setStartingLives(9); }, true},
        {"ClosedWithoutSaving",
         [&] {
             // The lives changed in the step before are unsaved, so closing asks and needs an
             // answer waiting.
             prompts.saveAnswers = {Prompts::Answer::No};
             trigger("actCloseROM");
         },
         false},
        {"OpenedAgain", [&] { openRom(romPath); }, false},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        s.step();
        EXPECT_EQ(document().isModified(), s.modified);
        EXPECT_EQ(modifiedText(), s.modified ? QStringLiteral("Modified") : QString());
    }
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
}

// The order must match the name table in PrintTo, which is indexed by the value.
enum class Leave { Exit, CloseBox, OpenAnother };

// A paste that floats on screen is a change: leaving asks about it. Saved,
// it is placed first; kept by Cancel, it floats on as it was, unplaced;
// given up, it goes with the image.
TEST_F(UnsavedChangesTest, AFloatingPasteIsAChangeThatCancelLeavesFloating) {
    auto& view = *child<LevelView>("imgLevel");
    // A move with no button held, which the floating paste follows.
    const auto hover = [&](QPoint at) {
        QMouseEvent move(QEvent::MouseMove, at, view.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &move);
    };
    const QRect floating(4, 6, 2, 1);
    // Read while the image is still as opened; it is what the file must hold until a save.
    const std::uint8_t before = cell(6, 4);
    // Row 6, column 4 of phase 1 as the file holds it.
    const auto savedCell = [&] {
        const ByteArray bytes = fileBytes(romPath);
        LevelBytes phase{};
        std::copy_n(bytes.begin() + standard::kFirstPhase, phase.size(), phase.begin());
        return LoadLevel(phase)[6 * kGridColumns + 4];
    };
    // Yes comes last because it alone writes to level.nes; the cases before it need the file
    // unchanged.
    const struct {
        const char* name;
        Prompts::Answer answer;
        Leave leave;
        bool goesOn;
    } cases[] = {
        {"Cancel", Prompts::Answer::Cancel, Leave::Exit, false},
        {"NoAndOpenAnother", Prompts::Answer::No, Leave::OpenAnother, true},
        {"Yes", Prompts::Answer::Yes, Leave::Exit, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openRom(romPath);
        // The cases share one fixture, so the count and the recorded questions would carry over
        // from one to the next.
        exitRequests = 0;
        prompts.saveQuestions.clear();
        // Cells 0 and 1, the first painted 7, float over row 6 from column 4.
        document().paintCells({QPoint(0, 0)}, 7);
        trigger("actToolSelect");
        QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, cellCentre(0, 0));
        // Built by hand so that it reports the left button as held, which makes the move a drag
        // over cells 0 and 1.
        QMouseEvent drag(QEvent::MouseMove, cellCentre(0, 1), view.mapToGlobal(cellCentre(0, 1)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &drag);
        QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, cellCentre(0, 1));
        trigger("actCopyPhase");
        // The selection, then the paint.
        trigger("actUndo");
        trigger("actUndo");
        // With the paint undone, the floating paste is the only thing left that leaving can ask
        // about.
        ASSERT_FALSE(document().isModified());
        trigger("actPastePhase");
        hover(cellCentre(6, 4));
        ASSERT_EQ(view.floatingCells(), floating);
        // The count includes steps that were undone but can be redone, so it also shows whether
        // Cancel kept those.
        const int steps = document().undoStack()->count();

        prompts.saveAnswers = {c.answer};
        if (c.leave == Leave::Exit) {
            trigger("mnuExit");
            EXPECT_EQ(exitRequests, c.goesOn ? 1 : 0);
        } else {
            openRom(otherPath);
            EXPECT_EQ(document().fileName(), otherPath);
        }
        EXPECT_EQ(prompts.saveQuestions, QStringList{kQuestion});
        // The copied first cell was painted 7 and floats over row 6, column 4, so 7 in the file
        // means the paste was placed before saving.
        EXPECT_EQ(savedCell(), c.answer == Prompts::Answer::Yes ? 7 : before);
        if (!c.goesOn) {
            EXPECT_EQ(view.floatingCells(), floating);
            EXPECT_EQ(cell(6, 4), before);
            // The document itself is unmodified, although leaving asked: the question came from
            // the paste.
            EXPECT_FALSE(document().isModified());
            EXPECT_EQ(document().undoStack()->count(), steps);
            // Drops the paste, so that opening the image for the next case has no change to ask
            // about.
            trigger("actCancelEdit");
        } else if (c.leave == Leave::OpenAnother) {
            EXPECT_TRUE(view.floatingCells().isNull());
        }
        EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
    }
}
// The first two expect no question, the others queue an answer to one. The order must match the
// name table in PrintTo.
enum class Reply { Unmodified, EditUndone, Yes, No, Cancel, YesButTheSaveFails };

using LeaveCase = std::tuple<Leave, Reply>;

// GoogleTest finds this by its name and signature in the namespace of the enum and prints the
// value with it; CaseName uses it too.
void PrintTo(Leave leave, std::ostream* out) {
    static const char* const names[] = {"Exit", "CloseBox", "OpenAnother"};
    *out << names[static_cast<int>(leave)];
}

void PrintTo(Reply reply, std::ostream* out) {
    static const char* const names[] = {"Unmodified", "EditUndone", "Yes",
                                        "No",         "Cancel",     "YesButTheSaveFails"};
    *out << names[static_cast<int>(reply)];
}

// Joins both names, as in CloseBoxCancel. GoogleTest needs each name to be unique and made of
// letters, digits and underscores.
std::string CaseName(const testing::TestParamInfo<LeaveCase>& info) {
    std::ostringstream name;
    PrintTo(std::get<Leave>(info.param), &name);
    PrintTo(std::get<Reply>(info.param), &name);
    return name.str();
}

// The parameter interface is added here and not in the fixture, so the plain tests can use the
// fixture without parameters.
class LeavingTheImageTest : public UnsavedChangesFixture,
                            public testing::WithParamInterface<LeaveCase> {
protected:
    // Whether the window went on to do what was asked.
    bool leave() {
        switch (std::get<Leave>(GetParam())) {
        case Leave::Exit:
            trigger("mnuExit");
            return exitRequests == 1;
        case Leave::CloseBox: {
            // close() returns false when the window refuses the close event, and the window then
            // has to stay visible.
            const bool closed = window().close();
            EXPECT_EQ(closed, !window().isVisible());
            return closed;
        }
        case Leave::OpenAnother:
            openRom(otherPath);
            // A cancelled command never asked for the file.
            prompts.openFileNames.clear();
            return document().fileName() == otherPath;
        }
        return false;
    }
};

TEST_P(LeavingTheImageTest, AsksOnlyAboutChangesAndFollowsTheReply) {
    const Reply reply = std::get<Reply>(GetParam());
    const QString folder = programDir.filePath(QStringLiteral("roms"));
    const QString moved = programDir.filePath(QStringLiteral("moved"));
    // Every other reply starts from a painted cell; EditUndone then takes it back, so the image
    // matches its file again.
    if (reply != Reply::Unmodified) {
        document().paintCells({QPoint(0, 0)}, 7);
    }
    if (reply == Reply::EditUndone) {
        trigger("actUndo");
    }
    switch (reply) {
    case Reply::Yes:
        prompts.saveAnswers = {Prompts::Answer::Yes};
        break;
    case Reply::No:
        prompts.saveAnswers = {Prompts::Answer::No};
        break;
    case Reply::Cancel:
        prompts.saveAnswers = {Prompts::Answer::Cancel};
        break;
    case Reply::YesButTheSaveFails:
        prompts.saveAnswers = {Prompts::Answer::Yes};
        // The image's folder went away: the save cannot create its file.
        ASSERT_TRUE(QDir().rename(folder, moved));
        break;
    default:
        break;
    }

    // An undone edit counts like no edit at all: no question, and leaving goes ahead.
    const bool asked = reply != Reply::Unmodified && reply != Reply::EditUndone;
    // A failed save must stop the leaving just as Cancel does, or the edit would be lost.
    const bool goesOn = reply != Reply::Cancel && reply != Reply::YesButTheSaveFails;
    EXPECT_EQ(leave(), goesOn);
    EXPECT_EQ(prompts.saveQuestions, asked ? QStringList{kQuestion} : QStringList());
    EXPECT_TRUE(prompts.questions.isEmpty());

    if (reply == Reply::YesButTheSaveFails) {
        ASSERT_EQ(prompts.errors.size(), 1);
        EXPECT_TRUE(prompts.errors[0].contains(QStringLiteral("level.nes")))
            << prompts.errors[0].toStdString();
        // The folder goes back before the file is read below, since romPath points into it.
        ASSERT_TRUE(QDir().rename(moved, folder));
    } else {
        EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
    }
    // Only a successful save puts the 7 into the file; in the other cases it keeps its first cell.
    EXPECT_EQ(savedFirstCell(), reply == Reply::Yes ? 7 : standard::StandardGrid(0)[0]);
    if (!goesOn) {
        // Everything stays: the image, its edit and the window.
        EXPECT_TRUE(document().isOpen());
        EXPECT_EQ(document().fileName(), romPath);
        EXPECT_EQ(cell(0, 0), 7);
        EXPECT_TRUE(document().isModified());
        EXPECT_TRUE(window().isVisible());
        EXPECT_EQ(exitRequests, 0);
    }
}

// Three ways of leaving times six replies make 18 tests, each with its own fixture and files.
INSTANTIATE_TEST_SUITE_P(
    Replies, LeavingTheImageTest,
    testing::Combine(testing::Values(Leave::Exit, Leave::CloseBox, Leave::OpenAnother),
                     testing::Values(Reply::Unmodified, Reply::EditUndone, Reply::Yes, Reply::No,
                                     Reply::Cancel, Reply::YesButTheSaveFails)),
    CaseName);

} // namespace
} // namespace brickyard::fixtures
