#include <cstdint>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "EditorFixture.h"
#include "app/controls/NumberEdit.h"
#include "app/dialogs/TfrmJumpTo.h"
#include "app/editor/ImageView.h"

namespace brickyard::fixtures {
namespace {

constexpr int kPhases = 100;
// Phases 3.. lie after the standard image, which keeps phases 0..2.
constexpr std::int32_t kExtraPhases = static_cast<std::int32_t>(standard::kSize);
// A phase that differs from its neighbours, to tell which one was loaded.
constexpr int kMarkedPhase = 11;
const LevelGrid kMarkedGrid = GridWith({{2, 3, 7}, {7, 11, 15}});

class JumpToTest : public EditorFixture {
protected:
    JumpToTest() {
        rom.layout().NumberOfLevels = kPhases;
        rom.resize(standard::kSize + kPhases * kLevelBytes);
        for (int p = standard::kPhases; p < kPhases; ++p) {
            rom.layout().LevelOffsets[static_cast<std::size_t>(p)] = kExtraPhases + p * kLevelBytes;
        }
        rom.setPhase(kMarkedPhase, kMarkedGrid);
        programDir.writeText(QStringLiteral("Data/WreckingCrewJUE.ini"), rom.descriptionText());
        openRom(writeRom(rom));
        EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
    }

    RomDocument& document() { return window().document(); }

    // Replaces the edit's text by typing, as a user who selected it all.
    static void type(TfrmJumpTo& dialog, const QString& keys) {
        dialog.txtPhases->selectAll();
        if (keys.isEmpty()) {
            QTest::keyClick(dialog.txtPhases, Qt::Key_Backspace);
        } else {
            QTest::keyClicks(dialog.txtPhases, keys);
        }
    }

    static void clickEntry(TfrmJumpTo& dialog, int row) {
        QListWidget& list = *dialog.lstPhases;
        list.scrollToItem(list.item(row));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                          list.visualItemRect(list.item(row)).center());
    }

    static int selectedRow(const TfrmJumpTo& dialog) {
        const auto selected = dialog.lstPhases->selectedItems();
        return selected.isEmpty() ? -1 : dialog.lstPhases->row(selected.first());
    }

    void expectShowing(int phase) {
        TfrmWreckingCrew& w = window();
        EXPECT_EQ(document().currentPhase(), phase);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Brickyard v1.0 - Phase %1").arg(phase + 1));
        EXPECT_EQ(document().LevelGrid, LoadLevel(document().phaseBytes(phase)));
        EXPECT_EQ(w.imgLevel->picture(), document().levelPicture(settings.gridlineColour));
    }
};

TEST_F(JumpToTest, OpensWithEveryPhaseListedAndNothingSelected) {
    TfrmJumpTo dialog(window());
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Jump To"));
    EXPECT_EQ(dialog.findChild<QListWidget*>(QStringLiteral("lstPhases")), dialog.lstPhases);
    EXPECT_EQ(dialog.findChild<NumberEdit*>(QStringLiteral("txtPhases")), dialog.txtPhases);
    ASSERT_EQ(dialog.lstPhases->count(), kPhases);
    EXPECT_EQ(dialog.lstPhases->item(0)->text(), QStringLiteral("Phase 1"));
    EXPECT_EQ(dialog.lstPhases->item(kMarkedPhase)->text(), QStringLiteral("Phase 12"));
    EXPECT_EQ(dialog.lstPhases->item(kPhases - 1)->text(), QStringLiteral("Phase 100"));
    EXPECT_EQ(selectedRow(dialog), -1);
    EXPECT_EQ(dialog.txtPhases->text(), QStringLiteral("1"));
    EXPECT_EQ(dialog.focusWidget(), dialog.lstPhases);
    EXPECT_TRUE(dialog.findChild<QPushButton*>(QStringLiteral("cmdJump"))->isDefault());
}

TEST_F(JumpToTest, TypedNumberIsKeptWithinThePhasesAndSelectsItsEntry) {
    const struct {
        const char* name;
        QString keys;
        QString shown;
        int row;
    } cases[] = {
        {"AboveThePhases", "150", "100", kPhases - 1},
        {"Zero", "0", "1", 0},
        {"AllDigitsDeleted", "", "1", 0},
        {"Twelve", "12", "12", 11},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        TfrmJumpTo dialog(window());
        dialog.show();
        type(dialog, row.keys);
        EXPECT_EQ(dialog.txtPhases->text(), row.shown);
        EXPECT_EQ(selectedRow(dialog), row.row);
    }
}

TEST_F(JumpToTest, EnterJumpsToTheTypedPhase) {
    TfrmJumpTo dialog(window());
    dialog.show();
    type(dialog, QStringLiteral("12"));
    QTest::keyClick(dialog.txtPhases, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    expectShowing(kMarkedPhase);
    EXPECT_EQ(document().LevelGrid, kMarkedGrid);
}

TEST_F(JumpToTest, PickingAnEntryPutsItsNumberIntoTheEdit) {
    TfrmJumpTo dialog(window());
    dialog.show();
    clickEntry(dialog, 41);
    EXPECT_EQ(dialog.txtPhases->text(), QStringLiteral("42"));
    QTest::keyClick(dialog.lstPhases, Qt::Key_Down);
    EXPECT_EQ(dialog.txtPhases->text(), QStringLiteral("43"));
}

TEST_F(JumpToTest, CancelNeitherStoresNorChangesThePhase) {
    document().LevelGrid[0] = 9;
    const ByteArray before = document().bytes();
    TfrmJumpTo dialog(window());
    dialog.show();
    type(dialog, QStringLiteral("3"));
    QTest::mouseClick(dialog.cmdCancel, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(document().bytes(), before);
    EXPECT_EQ(document().currentPhase(), 0);
    EXPECT_EQ(document().LevelGrid[0], 9);
}

TEST_F(JumpToTest, JumpStoresTheEditsOfThePhaseLeftBehind) {
    document().LevelGrid[5] = 14;
    TfrmJumpTo dialog(window());
    dialog.show();
    clickEntry(dialog, 2);
    QTest::mouseClick(dialog.cmdJump, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    expectShowing(2);
    EXPECT_EQ(LoadLevel(document().phaseBytes(0))[5], 14);
}

TEST_F(JumpToTest, JumpWithNothingSelectedUsesTheNumberInTheEdit) {
    // Text that arrives without a key release (a paste) leaves the list alone.
    const struct {
        const char* name;
        QString text; // empty: as the dialog opens
        int phase;
    } cases[] = {
        {"AsOpened", {}, 0},
        {"PastedNumber", "40", 39},
        {"PastedAboveThePhases", "150", kPhases - 1},
        {"PastedZero", "0", 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        document().jumpTo(5);
        TfrmJumpTo dialog(window());
        dialog.show();
        if (!row.text.isEmpty()) {
            dialog.txtPhases->setText(row.text);
        }
        ASSERT_EQ(selectedRow(dialog), -1);
        QTest::mouseClick(dialog.cmdJump, Qt::LeftButton);
        expectShowing(row.phase);
    }
}

TEST_F(JumpToTest, CommandShowsTheDialogModally) {
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TfrmJumpTo*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            // Some other window: close it so that the command returns.
            if (QWidget* other = QApplication::activeModalWidget()) {
                other->close();
            }
            return;
        }
        seen = true;
        clickEntry(*dialog, kMarkedPhase);
        QTest::mouseClick(dialog->cmdJump, Qt::LeftButton);
    });
    window().actCreateJumpToExecute();
    EXPECT_TRUE(seen);
    expectShowing(kMarkedPhase);
}

} // namespace
} // namespace brickyard::fixtures
