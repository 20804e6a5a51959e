/*
 * Shows the Preferences dialog, works it with clicks and keys, and checks what reaches the
 * settings, options.ini and the editor's views. The fixture writes two palettes and the pal.dat
 * that lists them; a test may then write options.ini, start the editor with window() or openRom(),
 * and open the dialog. Some tests build the dialog directly on the fixture's settings and prompts,
 * others run the actCreatePreferences command or change the settings without a dialog. Text for
 * options.ini has to be written before the first window() or openRom(), or be followed by
 * settings.load(), to have an effect.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "EditorFixture.h"
#include "QtPrinters.h"
#include "app/dialogs/PreferencesDialog.h"
#include "core/files/FileIO.h"
#include "core/settings/ProgramFiles.h"

namespace brickyard::fixtures {
namespace {

// The label holds its heading, a blank line and the part of the pal.dat line after the file name,
// with CR LF line ends. The two texts must match the descriptions that the constructor writes to
// pal.dat.
const QString kAlphaText = QStringLiteral("Palette Description: \r\n\r\nAlpha palette");
const QString kBetaText = QStringLiteral("Palette Description: \r\n\r\nBeta palette");
// The heading alone, expected when no row is selected and when the selected row has no matching
// line.
const QString kNoDescription = QStringLiteral("Palette Description: \r\n\r\n");

// A palette whose colours all differ from the other test palette's.
ByteArray RampPalette(int channel) {
    // Three bytes a colour, and only the chosen channel is filled. The ramp starts at 3, not 0, so
    // even colour 0 differs between channel 0 and channel 1.
    ByteArray bytes(kPaletteFileBytes, 0);
    for (int n = 0; n < kNesColourCount; ++n) {
        // Colour 5 gets 5 * 4 + 3 = 23, at byte 15 + channel. The value fits a byte for up to 64
        // colours, where the last gets 63 * 4 + 3 = 255.
        bytes[static_cast<std::size_t>(3 * n + channel)] = static_cast<std::uint8_t>(n * 4 + 3);
    }
    return bytes;
}

class PreferencesTest : public EditorFixture {
protected:
    // Done in the constructor so that the files exist before a test body starts the editor. The
    // order of the lines in pal.dat fixes the rows: a.pal is row 0 and b.pal is row 1.
    PreferencesTest() {
        programDir.writeText(QStringLiteral("Palettes/pal.dat"),
                             QStringLiteral("a.pal: Alpha palette\nb.pal: Beta palette\n"));
        // Different channels for the two files, so a switch of palette changes every colour.
        programDir.writeFile(QStringLiteral("Palettes/a.pal"), RampPalette(0));
        programDir.writeFile(QStringLiteral("Palettes/b.pal"), RampPalette(1));
    }

    QString optionsText() const { return fileText(optionsPath()); }
    // Changes the file only. Settings that are already loaded keep their values until load() is
    // called.
    void writeOptions(const QString& text) {
        programDir.writeText(QStringLiteral("options.ini"), text);
    }

    // The helpers from here on find widgets by type and object name, so renaming a widget in the
    // dialog breaks the tests that use it.
    static QListWidget* palettes(QDialog& dialog) {
        return ChildOf<QListWidget>(dialog, "lstPalettes");
    }
    static QLabel* description(QDialog& dialog) {
        return ChildOf<QLabel>(dialog, "lblPaletteDescription");
    }
    static QComboBox* colours(QDialog& dialog) {
        return ChildOf<QComboBox>(dialog, "cbGridlineColours");
    }
    static QCheckBox* gridlinesByDefault(QDialog& dialog) {
        return ChildOf<QCheckBox>(dialog, "chkEnableGridlinesByDefault");
    }
    static QPushButton* button(QDialog& dialog, const char* name) {
        return ChildOf<QPushButton>(dialog, name);
    }
    // Goes by the selection, not the current row, because a Qt list can have a current row with
    // nothing selected. The result is -1 when nothing is selected.
    static int selectedPalette(QDialog& dialog) {
        const auto selected = palettes(dialog)->selectedItems();
        return selected.isEmpty() ? -1 : palettes(dialog)->row(selected.first());
    }
    // Clicks the middle of the row. The event goes to the viewport because visualItemRect() gives
    // viewport coordinates. The row must exist and the dialog must be shown, so that the row has a
    // place on screen.
    static void clickPalette(QDialog& dialog, int row) {
        QListWidget& list = *palettes(dialog);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                          list.visualItemRect(list.item(row)).center());
    }
};

// A cancelled dialog must leave nothing behind for the next one. The same checks run once after a
// cancelled showing and once without one, and the trace tells which pass failed.
TEST_F(PreferencesTest, OpensWithTheSettingsWhateverWasCancelledBefore) {
    // Palette 1 is b.pal, and colour 11 is the entry named Red.
    writeOptions(QStringLiteral("[Options]\nGridlineColour=11\nEnableGridlinesDef=0\nPalette=1\n"));
    window();
    for (const bool cancelFirst : {true, false}) {
        SCOPED_TRACE(cancelFirst ? "after a cancelled showing" : "first showing");
        if (cancelFirst) {
            PreferencesDialog earlier(settings, prompts, &window());
            earlier.show();
            // These three changes each move away from the values in options.ini: palette 1 to 0,
            // colour 11 to 2, and the check box from off to on. A value that leaked past Cancel
            // would therefore fail a check below.
            clickPalette(earlier, 0);
            colours(earlier)->setCurrentIndex(2);
            gridlinesByDefault(earlier)->setChecked(true);
            QTest::mouseClick(button(earlier, "cmdCancel"), Qt::LeftButton);
        }
        PreferencesDialog dialog(settings, prompts, &window());
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Preferences"));
        for (const char* name :
             {"lblPalettes", "lstPalettes", "lblPaletteDescription", "chkEnableGridlinesByDefault",
              "lblGridlinesColour", "cbGridlineColours", "cmdOK", "cmdCancel"}) {
            EXPECT_NE(dialog.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
        }
        // Fatal, because item() returns null for a row that is not there and the next checks use
        // its result.
        ASSERT_EQ(palettes(dialog)->count(), 2);
        // Friendly names; the file name shows as the tooltip.
        EXPECT_EQ(palettes(dialog)->item(0)->text(), QStringLiteral("a"));
        EXPECT_EQ(palettes(dialog)->item(1)->text(), QStringLiteral("b"));
        EXPECT_EQ(palettes(dialog)->item(1)->toolTip(), QStringLiteral("b.pal"));
        EXPECT_EQ(selectedPalette(dialog), 1);
        EXPECT_EQ(description(dialog)->text(), kBetaText);
        ASSERT_EQ(colours(dialog)->count(), 17);
        EXPECT_EQ(colours(dialog)->itemText(0), QStringLiteral("Black"));
        EXPECT_EQ(colours(dialog)->itemText(16), QStringLiteral("Aqua"));
        // Each with a swatch of the colour it draws.
        for (int i = 0; i < colours(dialog)->count(); ++i) {
            // Takes the middle pixel of the 12 by 12 icon. pixel() returns the alpha in its top
            // byte, so the table's colour is given full alpha before the two are compared.
            const QImage swatch = colours(dialog)->itemIcon(i).pixmap(QSize(12, 12)).toImage();
            ASSERT_FALSE(swatch.isNull()) << i;
            EXPECT_EQ(swatch.pixel(6, 6),
                      GridlineColours.at(static_cast<std::size_t>(i)) | 0xFF000000u)
                << i;
        }
        EXPECT_EQ(colours(dialog)->currentText(), QStringLiteral("Red"));
        EXPECT_FALSE(gridlinesByDefault(dialog)->isChecked());
        EXPECT_EQ(gridlinesByDefault(dialog)->text(),
                  QStringLiteral("Enable Gridlines By Default"));
        // The default button is the one Enter presses when the focus is on something other than a
        // button.
        EXPECT_TRUE(button(dialog, "cmdOK")->isDefault());
    }
}

// Selects once by mouse and once by keyboard, since both ways must update the description. Up from
// row 1 lands on row 0.
TEST_F(PreferencesTest, SelectingAPaletteShowsItsDescriptionOnItsOwnLines) {
    PreferencesDialog dialog(settings, prompts, &window());
    dialog.show();
    clickPalette(dialog, 1);
    EXPECT_EQ(description(dialog)->text(), kBetaText);
    QTest::keyClick(palettes(dialog), Qt::Key_Up);
    EXPECT_EQ(description(dialog)->text(), kAlphaText);

    // CR LF must read as a line break each, as LF alone does.
    QLabel lf;
    // The reference label takes over the font, alignment and size of the real one, so that only
    // the handling of the line ends can make the two pictures differ.
    lf.setFont(description(dialog)->font());
    lf.setTextFormat(Qt::PlainText);
    lf.setWordWrap(true);
    lf.setAlignment(description(dialog)->alignment());
    lf.setFixedSize(description(dialog)->size());
    lf.setText(QStringLiteral("Palette Description:\n\nAlpha palette"));
    // Comparing images also compares their pixel format, so both are brought to the same one
    // first.
    const auto picture = [](QWidget& widget) {
        return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    EXPECT_EQ(picture(*description(dialog)), picture(lf));
}

// OK has to do three things before it returns: store the values in the settings, load the colours
// of the chosen palette, and write options.ini. Each is checked on its own below.
TEST_F(PreferencesTest, OkStoresLoadsAndSavesAtOnce) {
    // Read before the dialog opens, to show at the end that OK left the grid in the window as it
    // was.
    const bool gridlinesShown = window().gridlinesShown();
    PreferencesDialog dialog(settings, prompts, &window());
    dialog.show();
    clickPalette(dialog, 1);
    colours(dialog)->setCurrentIndex(13);
    // Space toggles the focused kind of control as a user would. No options.ini was written, so
    // the box starts ticked and ends up clear.
    QTest::keyClick(gridlinesByDefault(dialog), Qt::Key_Space);
    QTest::mouseClick(button(dialog, "cmdOK"), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
    EXPECT_EQ(settings.gridlineColour(), 13);
    EXPECT_FALSE(settings.enableGridlinesByDefault());
    EXPECT_EQ(settings.paletteFileName(), PalettesFolder(programDir.path()) + "b.pal");
    EXPECT_EQ(settings.paletteIndex(), 1);
    // Palette b fills channel 1, which is bits 8 to 15 of a colour. For colour 5 that is 23 << 8 =
    // 0x1700, with the other two channels 0. The mask leaves the top byte out of the comparison.
    EXPECT_EQ(settings.colours()[5] & 0xFFFFFFu, Colour{5 * 4 + 3} << 8);
    // Compares the whole file, so an extra key, a missing one or another order fails too.
    // LastROMLoaded is empty because this test opens no image.
    EXPECT_EQ(optionsText(), QStringLiteral("[Options]\nGridlineColour=13\nEnableGridlinesDef=0\n"
                                            "Palette=1\n\n[General]\nLastROMLoaded=\n\n"));
    // The switch decides the next start only.
    EXPECT_EQ(window().gridlinesShown(), gridlinesShown);
}

TEST_F(PreferencesTest, CancelStoresNothing) {
    // Starts the editor before the values are recorded, so that anything start-up changes is not
    // blamed on the dialog.
    window();
    const ByteArray fileBefore = fileBytes(optionsPath());
    // Copies of the values, not references, as the settings object itself is what the dialog could
    // change.
    const struct {
        std::uint8_t gridlineColour;
        bool enableGridlinesByDefault;
        std::int32_t paletteIndex;
        QString paletteFileName;
        NESColourTable colours;
    } before{settings.gridlineColour(), settings.enableGridlinesByDefault(),
             settings.paletteIndex(), settings.paletteFileName(), settings.colours()};
    PreferencesDialog dialog(settings, prompts, &window());
    dialog.show();
    clickPalette(dialog, 1);
    colours(dialog)->setCurrentIndex(13);
    // Inverts whatever the setting is, so the box is sure to differ from it. Without a real change
    // Cancel would have nothing to discard.
    gridlinesByDefault(dialog)->setChecked(!before.enableGridlinesByDefault);
    QTest::mouseClick(button(dialog, "cmdCancel"), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(settings.gridlineColour(), before.gridlineColour);
    EXPECT_EQ(settings.enableGridlinesByDefault(), before.enableGridlinesByDefault);
    EXPECT_EQ(settings.paletteIndex(), before.paletteIndex);
    EXPECT_EQ(settings.paletteFileName(), before.paletteFileName);
    EXPECT_EQ(settings.colours(), before.colours);
    // Compares bytes, so even rewriting the file with other line ends would fail.
    EXPECT_EQ(fileBytes(optionsPath()), fileBefore);
}

// Pressing OK with nothing selected in a list must keep the stored value, not replace it with -1
// or 0. The two cases reach an empty selection by different ways: an index past the end, and a
// list that is gone.
TEST_F(PreferencesTest, ValuesTheListsDoNotOfferAreKept) {
    const struct {
        const char* name;
        // False removes pal.dat after the settings were loaded but before the dialog opens.
        bool palDatAfterStart;
    } cases[] = {
        {"PaletteIndexPastTheList", true},
        {"PalDatRemovedSinceStart", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The colour list has entries 0 to 16 and the palette list has rows 0 and 1, so neither 20
        // nor 5 can be selected.
        writeOptions(QStringLiteral("[Options]\nGridlineColour=20\nPalette=5\n"));
        // Needed in each pass: by the second one the editor is already running and would not read
        // the new text by itself.
        settings.load();
        window();
        if (!c.palDatAfterStart) {
            QFile::remove(PaletteListPath(programDir.path()));
        }
        const QString paletteFile = settings.paletteFileName();
        PreferencesDialog dialog(settings, prompts, &window());
        dialog.show();
        EXPECT_EQ(palettes(dialog)->count(), c.palDatAfterStart ? 2 : 0);
        // With pal.dat missing the list has no value at all, which is not the same as a list
        // without lines.
        EXPECT_EQ(settings.paletteList().has_value(), c.palDatAfterStart);
        EXPECT_EQ(selectedPalette(dialog), -1);
        EXPECT_EQ(description(dialog)->text(), kNoDescription);
        // A combo box reports -1 when no entry is selected.
        EXPECT_EQ(colours(dialog)->currentIndex(), -1);
        QTest::mouseClick(button(dialog, "cmdOK"), Qt::LeftButton);
        EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
        EXPECT_EQ(settings.gridlineColour(), 20);
        EXPECT_EQ(settings.paletteIndex(), 5);
        EXPECT_EQ(settings.paletteFileName(), paletteFile);
        EXPECT_TRUE(optionsText().contains(u"GridlineColour=20\n"));
        EXPECT_TRUE(optionsText().contains(u"Palette=5\n"));
        // The cases share one program folder, so the file is put back for whichever case comes
        // next.
        programDir.writeText(QStringLiteral("Palettes/pal.dat"),
                             QStringLiteral("a.pal: Alpha palette\nb.pal: Beta palette\n"));
    }
}

// The new pal.dat is written while the editor runs, so the settings still hold the old list. The
// dialog must read the file again as it opens.
TEST_F(PreferencesTest, EachShowingReadsThePaletteListAgain) {
    window();
    programDir.writeText(QStringLiteral("Palettes/pal.dat"),
                         QStringLiteral("c.pal: Gamma\na.pal: b.pal: Two\n"));
    PreferencesDialog dialog(settings, prompts, &window());
    dialog.show();
    EXPECT_EQ(settings.paletteList(), QStringList({"c.pal: Gamma", "a.pal: b.pal: Two"}));
    // Two lines give three rows, c, a and b, because the second line names two palette files.
    ASSERT_EQ(palettes(dialog)->count(), 3);
    EXPECT_EQ(palettes(dialog)->item(2)->text(), QStringLiteral("b"));
    // Entries after a line with two colons no longer match their lines.
    clickPalette(dialog, 2);
    // Row 2 looks for a third line, and the file has only two.
    EXPECT_EQ(description(dialog)->text(), kNoDescription);
}

// Tells whether a redraw took place by putting a blank picture in both views and looking whether
// it is still there after OK.
TEST_F(PreferencesTest, CommandRedrawsOnlyWhenThePaletteFileChanged) {
    openRom(writeRom(rom));
    // Drawn with a.pal, the palette in use at the start. The second case must produce something
    // else.
    const QImage level = levelView().picture();
    const QImage picker = pickerView().picture();
    const struct {
        const char* name;
        int palette;
        bool redraws;
    } cases[] = {
        {"SamePalette", 0, false},
        {"AnotherPalette", 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Stand-ins that only a redraw replaces.
        const QImage blank(1, 1, QImage::Format_RGB32);
        levelView().setPicture(blank);
        pickerView().setPicture(blank);
        // Runs the real menu command, since the redraw belongs to the editor and not to the dialog
        // alone. The lambda works the dialog while the command waits for it.
        EXPECT_TRUE(triggerWithDialog<PreferencesDialog>("actCreatePreferences", [&](QDialog& d) {
            clickPalette(d, c.palette);
            QTest::mouseClick(button(d, "cmdOK"), Qt::LeftButton);
        }));
        EXPECT_EQ(settings.paletteIndex(), c.palette);
        if (c.redraws) {
            // Two checks a view: it shows what the document draws now, and that is not the old
            // picture. The first alone would also pass if the palette had never changed.
            EXPECT_EQ(levelView().picture(),
                      document().levelPicture(true, settings.gridlineColour()));
            EXPECT_NE(levelView().picture(), level);
            EXPECT_EQ(pickerView().picture(), document().pickerPicture(0));
            EXPECT_NE(pickerView().picture(), picker);
        } else {
            EXPECT_EQ(levelView().picture(), blank);
            EXPECT_EQ(pickerView().picture(), blank);
        }
    }
}

TEST_F(PreferencesTest, NewGridlineColourShowsAtOnce) {
    openRom(writeRom(rom));
    // With the grid hidden a new colour would change nothing in the picture, and the comparison
    // below would fail for the wrong reason.
    ASSERT_TRUE(window().gridlinesShown());
    const QImage before = levelView().picture();
    EXPECT_TRUE(triggerWithDialog<PreferencesDialog>("actCreatePreferences", [&](QDialog& d) {
        colours(d)->setCurrentIndex(11);
        QTest::mouseClick(button(d, "cmdOK"), Qt::LeftButton);
    }));
    EXPECT_EQ(settings.gridlineColour(), 11);
    EXPECT_NE(levelView().picture(), before);
    EXPECT_EQ(levelView().picture(), document().levelPicture(true, 11));
}

// The views follow the settings because they change, whoever changes them:
// no command has to compare values before and after.
TEST_F(PreferencesTest, ViewsFollowTheSettingsWhoeverChangesThem) {
    openRom(writeRom(rom));
    ASSERT_TRUE(window().gridlinesShown());
    // Calls the setter directly, with no dialog or command, so only a reaction to the change
    // itself can update the view.
    settings.setGridlineColour(9);
    EXPECT_EQ(levelView().picture(), document().levelPicture(true, 9));

    // Copies the image, because the document's own sheet is expected to change with the palette.
    const QImage sheetBefore = *document().blockSheet();
    // Every byte is 0x40, so all colours become the same dark grey and the sheet cannot look as
    // before.
    programDir.writeFile(QStringLiteral("Palettes/red.pal"), ByteArray(kPaletteFileBytes, 0x40));
    // Index 3 is past the two rows of pal.dat, so the file name given here decides what is loaded.
    settings.choosePalette(3, QStringLiteral("red.pal"));
    EXPECT_NE(*document().blockSheet(), sheetBefore);
    EXPECT_EQ(levelView().picture(), document().levelPicture(true, 9));

    settings.setZoom(4);
    EXPECT_EQ(window().zoom(), 4);
    EXPECT_EQ(levelView().scale(), 4);
    EXPECT_EQ(pickerView().scale(), 4);
    // At the upper limit zooming in is disabled, while zooming out must remain possible.
    settings.setZoom(Settings::kMaxZoom);
    EXPECT_EQ(levelView().scale(), Settings::kMaxZoom);
    EXPECT_FALSE(action("actZoomIn")->isEnabled());
    EXPECT_TRUE(action("actZoomOut")->isEnabled());
}

// The palette in use was listed in pal.dat; with the list gone, OK leaves
// only the built-in colours, and the views show them.
TEST_F(PreferencesTest, OkAfterThePaletteListVanishedShowsTheBuiltInColours) {
    writeOptions(QStringLiteral("[Options]\nPalette=1\n"));
    const QString romPath = writeRom(rom);
    openRom(romPath);
    // If the built-in colours were in use already, the test would pass without OK doing anything.
    ASSERT_NE(settings.colours(), LoadDefaultPalette());
    ASSERT_TRUE(QFile::remove(PaletteListPath(programDir.path())));
    EXPECT_TRUE(triggerWithDialog<PreferencesDialog>("actCreatePreferences", [&](QDialog& d) {
        EXPECT_EQ(palettes(d)->count(), 0);
        QTest::mouseClick(button(d, "cmdOK"), Qt::LeftButton);
    }));
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
    EXPECT_EQ(settings.colours(), LoadDefaultPalette());

    // A second document, opened from the same image with the built-in colours, supplies the
    // expected pictures. The editor's own document could be wrong in the same way as its views.
    RomDocument builtIn;
    builtIn.open(romPath, DescriptionFilePath(programDir.path()), LoadDefaultPalette());
    EXPECT_EQ(levelView().picture(), builtIn.levelPicture(true, settings.gridlineColour()));
    EXPECT_EQ(pickerView().picture(), builtIn.pickerPicture(0));
}

// Enter presses the button that has the focus, and OK from anywhere else.
TEST_F(PreferencesTest, EnterPressesTheFocusedButtonElseOk) {
    const struct {
        const char* name;
        const char* focus;
        bool saved;
    } cases[] = {
        {"OnThePaletteList", "lstPalettes", true},
        {"OnTheColourList", "cbGridlineColours", true},
        {"OnOk", "cmdOK", true},
        {"OnCancel", "cmdCancel", false},
    };
    window();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeOptions(QStringLiteral("[Options]\nGridlineColour=4\n"));
        // An earlier case may have saved 13, so each pass goes back to 4 in the file and in the
        // settings.
        settings.load();
        const QString fileBefore = optionsText();
        PreferencesDialog dialog(settings, prompts, &window());
        dialog.show();
        dialog.activateWindow();
        // Keyboard focus depends on the window being active, and activation can take a while, so
        // the test waits for it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        // A change that OK stores and Cancel drops: 13 afterwards means saved, 4 means cancelled.
        colours(dialog)->setCurrentIndex(13);
        QWidget* focus = ChildOf<QWidget>(dialog, c.focus);
        focus->setFocus();
        // Fatal, as a key sent with the focus elsewhere would test another case than the one
        // named.
        ASSERT_EQ(dialog.focusWidget(), focus);
        QTest::keyClick(focus, Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(settings.gridlineColour(), c.saved ? 13 : 4);
        if (c.saved) {
            EXPECT_TRUE(optionsText().contains(u"GridlineColour=13\n"));
        } else {
            EXPECT_EQ(optionsText(), fileBefore);
        }
    }
}

} // namespace
} // namespace brickyard::fixtures
