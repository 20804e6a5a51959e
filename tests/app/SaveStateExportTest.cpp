/*
 * Drives the dialog that takes one of four designer levels out of an emulator save state and
 * either exports it to a level data file or imports it into the phase on screen. The tests choose
 * a state file, a level and, for an export, a target path, then press a button and look at the
 * file, the document and the collected messages. Both routes are compared with the same slice of a
 * generated state, starting at kLevel3Offset. The failing cases also check that the dialog stays
 * open with its choices kept.
 */
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QUndoStack>

#include "EditorFixture.h"
#include "QtPrinters.h"
#include "app/common/BrickyardDialog.h"
#include "app/dialogs/ImportLevelDialog.h"
#include "app/dialogs/SaveStateExportDialog.h"
#include "core/exchange/LevelDataFile.h"

namespace brickyard::fixtures {
namespace {

const QString kSuccess =
    QStringLiteral("Brickyard has successfully exported the level from the save state.");
// Designer Level 3 lies at 1748..1795; a save state of 1860 bytes holds all four.
constexpr std::size_t kLevel3Offset = 1748;
// The smallest size that holds level 4: the cases below take one byte away, and that level is
// refused with 1860 and 1859 in the text.
constexpr std::size_t kFullSaveState = 1860;

// Fills the state with a pattern that gives a wrong offset away. Since 13 is odd, i * 13 takes 256
// different values over 256 bytes in a row, and i / 256 shifts each following block by one. Offset
// 1748 gives 22724 + 6 = 22730, cut to the low byte 202, while offset 1492, exactly 256 earlier,
// gives 201.
ByteArray SaveState(std::size_t size) {
    ByteArray state(size);
    for (std::size_t i = 0; i < size; ++i) {
        state[i] = static_cast<std::uint8_t>(i * 13 + i / 256);
    }
    return state;
}

class SaveStateExportTest : public EditorFixture {
protected:
    SaveStateExportTest() {
        openRom(writeRom(rom));
        EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
    }

    // These helpers are static, so a lambda without captures can call them, as the one that
    // presses cmdCancel does.
    static QListWidget* levels(QDialog& dialog) {
        return ChildOf<QListWidget>(dialog, "lstLevels");
    }
    static QLineEdit* edit(QDialog& dialog, const char* name) {
        return ChildOf<QLineEdit>(dialog, name);
    }
    static QPushButton* button(QDialog& dialog, const char* name) {
        return ChildOf<QPushButton>(dialog, name);
    }

    // An item view gets its mouse events through the viewport, and visualItemRect is in viewport
    // coordinates, so the click is sent there. The dialog has to be shown first for the row to
    // have its place.
    static void clickLevel(QDialog& dialog, int row) {
        QListWidget& list = *levels(dialog);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                          list.visualItemRect(list.item(row)).center());
    }

    QString out = programDir.filePath(QStringLiteral("designer.wcd"));
};

TEST_F(SaveStateExportTest, OpensEmptyWithNoLevelSelected) {
    SaveStateExportDialog dialog(document(), prompts, &window());
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Save State Export"));
    for (const char* name :
         {"lblSaveState", "txtFilename", "cmdBrowse", "lblLevels", "lstLevels", "lblExportFile",
          "txtExport", "cmdBrowseExport", "cmdOK", "cmdCancel", "cmdImportToPhase"}) {
        EXPECT_NE(dialog.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    }
    ASSERT_EQ(levels(dialog)->count(), 4);
    EXPECT_EQ(levels(dialog)->item(0)->text(), QStringLiteral("Designer Level 1"));
    EXPECT_EQ(levels(dialog)->item(3)->text(), QStringLiteral("Designer Level 4"));
    EXPECT_TRUE(levels(dialog)->selectedItems().isEmpty());
    // A typed path is used, as one chosen with Browse.
    EXPECT_FALSE(edit(dialog, "txtFilename")->isReadOnly());
    EXPECT_TRUE(edit(dialog, "txtFilename")->text().isEmpty());
    EXPECT_TRUE(edit(dialog, "txtExport")->text().isEmpty());
    EXPECT_EQ(button(dialog, "cmdOK")->text(), QStringLiteral("Export"));
    EXPECT_TRUE(button(dialog, "cmdOK")->isDefault());
}

TEST_F(SaveStateExportTest, ExportedLevelImportsUnchangedIntoAPhase) {
    const ByteArray state = SaveState(kFullSaveState);
    const QString statePath = programDir.writeFile(QStringLiteral("game.fc0"), state);
    // The target exists already, so the export has to replace its content; the size check below
    // fails if the old text is left or added to.
    programDir.writeText(QStringLiteral("designer.wcd"), QStringLiteral("an older file"));
    {
        SaveStateExportDialog dialog(document(), prompts, &window());
        dialog.show();
        prompts.openFileNames.push_back(statePath);
        QTest::mouseClick(button(dialog, "cmdBrowse"), Qt::LeftButton);
        EXPECT_EQ(edit(dialog, "txtFilename")->text(), statePath);
        EXPECT_EQ(edit(dialog, "txtFilename")->cursorPosition(), statePath.size());
        prompts.saveFileNames.push_back(out);
        QTest::mouseClick(button(dialog, "cmdBrowseExport"), Qt::LeftButton);
        EXPECT_EQ(edit(dialog, "txtExport")->text(), out);
        EXPECT_EQ(edit(dialog, "txtExport")->cursorPosition(), out.size());
        // Rows count from 0: row 2 is Designer Level 3, the one at kLevel3Offset.
        clickLevel(dialog, 2);
        QTest::mouseClick(button(dialog, "cmdOK"), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
    }
    EXPECT_EQ(prompts.messages, QStringList{kSuccess});
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
    const ByteArray file = fileBytes(out);
    // Six bytes of "WCDATA" and the 48 bytes of one level.
    ASSERT_EQ(file.size(), 54u);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(file.data()), 6), "WCDATA");
    for (std::size_t k = 0; k < kLevelBytes; ++k) {
        // The level is stored XORed with the mask. XOR with the same value undoes itself, so the
        // import further down gets back the plain bytes of the state.
        EXPECT_EQ(file[6 + k], state[kLevel3Offset + k] ^ kLevelDataMask) << "data byte " << k;
    }

    ImportLevelDialog import(window().document(), prompts, &window());
    import.show();
    edit(import, "txtFileName")->setText(out);
    ChildOf<QComboBox>(import, "cbPhase")->setCurrentIndex(1);
    // In the import dialog the button named cmdExport is the one that carries out the import.
    // Index 1 of cbPhase is phase 2, read back as phaseBytes(1).
    QTest::mouseClick(button(import, "cmdExport"), Qt::LeftButton);
    const LevelBytes phase = window().document().phaseBytes(1);
    EXPECT_TRUE(std::equal(phase.begin(), phase.end(),
                           state.begin() + static_cast<std::ptrdiff_t>(kLevel3Offset)));
}

TEST_F(SaveStateExportTest, WhatIsMissingGoesToTheErrorBoxAndNothingIsWritten) {
    const struct {
        const char* name;
        std::size_t stateSize; // 0: none chosen
        int level;             // -1: none selected
        bool exportName;
        QStringList saying;  // parts of the error text
        bool import = false; // Import into Phase instead of Export
    } cases[] = {
        {"NoSaveStateChosen", 0, 0, true, {"Brickyard needs a save state"}},
        {"MissingSaveState", 1, 0, true, {"Cannot open file", "missing.fc0"}},
        {"NoLevelSelected",
         kFullSaveState,
         -1,
         true,
         {"Brickyard needs a designer level to export", "Designer Level 4"}},
        {"NoLevelSelectedToImport",
         kFullSaveState,
         -1,
         true,
         {"Brickyard needs a designer level to import", "Designer Level 4"},
         true},
        {"TooShortForLevel4",
         kFullSaveState - 1,
         3,
         true,
         {"Brickyard cannot export Designer Level 4", "1860", "1859"}},
        {"TooShortForLevel4ToImport",
         kFullSaveState - 1,
         3,
         true,
         {"Brickyard cannot import Designer Level 4", "1860", "1859"},
         true},
        {"NoExportName", kFullSaveState, 0, false, {"Brickyard needs an export file"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case must add exactly one error, so those of the case before have to go. The
        // messages are not cleared, since no case may leave one.
        prompts.errors.clear();
        SaveStateExportDialog dialog(document(), prompts, &window());
        dialog.show();
        QString statePath;
        // Size 1 is a marker here and not a length: no state file is written, and the path typed
        // names a file that does not exist.
        if (c.stateSize == 1) {
            // Typed, naming no file.
            statePath = programDir.filePath(QStringLiteral("missing.fc0"));
            edit(dialog, "txtFilename")->setText(statePath);
        } else if (c.stateSize > 0) {
            statePath = programDir.writeFile(QStringLiteral("game.fc0"), SaveState(c.stateSize));
            prompts.openFileNames.push_back(statePath);
            QTest::mouseClick(button(dialog, "cmdBrowse"), Qt::LeftButton);
        }
        // Focus alone makes a row current, as here; that is no choice.
        levels(dialog)->clearSelection();
        // NoUpdate moves the current row without selecting it. Choosing a state has offered level
        // 1 by itself, so the selection is cleared first; a case with level -1 then has row 0
        // current but nothing selected, and a dialog that went by the current row would wrongly go
        // ahead.
        levels(dialog)->setCurrentRow(0, QItemSelectionModel::NoUpdate);
        if (c.level >= 0) {
            clickLevel(dialog, c.level);
        }
        if (c.exportName) {
            edit(dialog, "txtExport")->setText(out);
        }
        QTest::mouseClick(button(dialog, c.import ? "cmdImportToPhase" : "cmdOK"), Qt::LeftButton);
        // Open still, with every choice kept.
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(edit(dialog, "txtFilename")->text(), statePath);
        // SelectedRow gives -1 when nothing is selected, which matches the -1 in the table.
        EXPECT_EQ(SelectedRow(*levels(dialog)), c.level);
        EXPECT_EQ(edit(dialog, "txtExport")->text(), c.exportName ? out : QString());
        ASSERT_EQ(prompts.errors.size(), 1);
        for (const QString& part : c.saying) {
            EXPECT_TRUE(prompts.errors.first().contains(part))
                << prompts.errors.first().toStdString();
        }
        EXPECT_TRUE(prompts.errors.first().startsWith(c.saying.first()));
        EXPECT_TRUE(prompts.messages.isEmpty());
        // No case may create the file, and nothing removes it between cases, so one written by
        // mistake fails this check from then on.
        EXPECT_FALSE(QFileInfo::exists(out));
    }
}

// A save state holds four levels; the first is offered at once, so Enter
// exports it.
TEST_F(SaveStateExportTest, ASaveStateChosenOffersItsFirstLevel) {
    const QString statePath =
        programDir.writeFile(QStringLiteral("game.fc0"), SaveState(kFullSaveState));
    for (const bool typed : {false, true}) {
        SCOPED_TRACE(typed ? "typed" : "chosen with Browse");
        SaveStateExportDialog dialog(document(), prompts, &window());
        dialog.show();
        if (typed) {
            edit(dialog, "txtFilename")->setFocus();
            // Typed key by key, so the dialog sees many unfinished paths before the whole one; the
            // offer has to come once the path is complete.
            QTest::keyClicks(edit(dialog, "txtFilename"), statePath);
        } else {
            prompts.openFileNames.push_back(statePath);
            QTest::mouseClick(button(dialog, "cmdBrowse"), Qt::LeftButton);
        }
        EXPECT_EQ(SelectedRow(*levels(dialog)), 0);
        // A level the user chose stays chosen when the state changes.
        clickLevel(dialog, 2);
        // Choosing the same file again would offer row 0 if the dialog did not respect the level
        // clicked, so the check for row 2 tells the two apart.
        prompts.openFileNames.push_back(statePath);
        QTest::mouseClick(button(dialog, "cmdBrowse"), Qt::LeftButton);
        EXPECT_EQ(SelectedRow(*levels(dialog)), 2);
    }
}

TEST_F(SaveStateExportTest, ALevelGoesStraightIntoThePhaseOnScreenAsOneStep) {
    const ByteArray state = SaveState(kFullSaveState);
    const QString statePath = programDir.writeFile(QStringLiteral("game.fc0"), state);
    // Index 1 is phase 2, which the button's caption and the status bar text name below.
    document().jumpTo(1);
    const int stepsBefore = document().undoStack()->count();
    const ByteArray before = document().bytes();
    EXPECT_TRUE(
        triggerWithDialog<SaveStateExportDialog>("actCreateExportSaveState", [&](QDialog& dialog) {
            EXPECT_EQ(button(dialog, "cmdImportToPhase")->text(),
                      QStringLiteral("Import into Phase 2"));
            edit(dialog, "txtFilename")->setText(statePath);
            clickLevel(dialog, 2);
            // txtExport is still empty at this point: an import into the phase needs no export
            // file, and none is written.
            QTest::mouseClick(button(dialog, "cmdImportToPhase"), Qt::LeftButton);
            EXPECT_FALSE(dialog.isVisible());
        }));
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
    const LevelBytes phase = document().phaseBytes(1);
    EXPECT_TRUE(std::equal(phase.begin(), phase.end(),
                           state.begin() + static_cast<std::ptrdiff_t>(kLevel3Offset)));
    EXPECT_EQ(document().undoStack()->count(), stepsBefore + 1);
    EXPECT_FALSE(QFileInfo::exists(out));
    EXPECT_EQ(child<QStatusBar>("stbStatus")->currentMessage(),
              QStringLiteral("Import Designer Level changed phase 2."));
    trigger("actUndo");
    // The whole image is compared, so the one Undo must leave no trace in other phases or data
    // either.
    EXPECT_EQ(document().bytes(), before);
}

TEST_F(SaveStateExportTest, CommandShowsTheDialogModally) {
    EXPECT_TRUE(
        triggerWithDialog<SaveStateExportDialog>("actCreateExportSaveState", [](QDialog& dialog) {
            QTest::mouseClick(button(dialog, "cmdCancel"), Qt::LeftButton);
        }));
    EXPECT_TRUE(prompts.errors.isEmpty());
    EXPECT_TRUE(prompts.messages.isEmpty());
}

} // namespace
} // namespace brickyard::fixtures
