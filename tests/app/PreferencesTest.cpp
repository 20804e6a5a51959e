#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "EditorFixture.h"
#include "QtPrinters.h"
#include "app/editor/ImageView.h"
#include "app/settings/TfrmPreferences.h"
#include "core/settings/ProgramFiles.h"

namespace brickyard::fixtures {
namespace {

const QString kAlphaText = QStringLiteral("Palette Description: \r\n\r\nAlpha palette");
const QString kBetaText = QStringLiteral("Palette Description: \r\n\r\nBeta palette");
const QString kNoDescription = QStringLiteral("Palette Description: \r\n\r\n");

// A palette whose colours all differ from the other test palette's.
ByteArray RampPalette(int channel) {
    ByteArray bytes(kPaletteFileBytes, 0);
    for (int n = 0; n < kNesColourCount; ++n) {
        bytes[static_cast<std::size_t>(3 * n + channel)] = static_cast<std::uint8_t>(n * 4 + 3);
    }
    return bytes;
}

class PreferencesTest : public EditorFixture {
protected:
    PreferencesTest() {
        programDir.writeText(QStringLiteral("Palettes/pal.dat"),
                             QStringLiteral("a.pal: Alpha palette\nb.pal: Beta palette\n"));
        programDir.writeFile(QStringLiteral("Palettes/a.pal"), RampPalette(0));
        programDir.writeFile(QStringLiteral("Palettes/b.pal"), RampPalette(1));
    }

    QString optionsPath() const { return SettingsFilePath(programDir.path()); }
    QString optionsText() const {
        const ByteArray bytes = fileBytes(optionsPath());
        return QString::fromUtf8(reinterpret_cast<const char*>(bytes.data()),
                                 static_cast<qsizetype>(bytes.size()));
    }
    void writeOptions(const QString& text) {
        programDir.writeText(QStringLiteral("options.ini"), text);
    }

    static int selectedPalette(const TfrmPreferences& dialog) {
        const auto selected = dialog.lstPalettes->selectedItems();
        return selected.isEmpty() ? -1 : dialog.lstPalettes->row(selected.first());
    }
    static void clickPalette(TfrmPreferences& dialog, int row) {
        QListWidget& list = *dialog.lstPalettes;
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                          list.visualItemRect(list.item(row)).center());
    }
};

TEST_F(PreferencesTest, OpensWithTheSettingsWhateverWasCancelledBefore) {
    writeOptions(QStringLiteral("[Options]\nGridlineColour=11\nEnableGridlinesDef=0\nPalette=1\n"));
    window();
    for (const bool cancelFirst : {true, false}) {
        SCOPED_TRACE(cancelFirst ? "after a cancelled showing" : "first showing");
        if (cancelFirst) {
            TfrmPreferences earlier(window());
            earlier.show();
            clickPalette(earlier, 0);
            earlier.cbGridlineColours->setCurrentIndex(2);
            earlier.chkEnableGridlinesByDefault->setChecked(true);
            QTest::mouseClick(earlier.cmdCancel, Qt::LeftButton);
        }
        TfrmPreferences dialog(window());
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Options"));
        for (const char* name :
             {"lblPalettes", "lstPalettes", "lblPaletteDescription", "chkEnableGridlinesByDefault",
              "lblGridlinesColour", "cbGridlineColours", "cmdOK", "cmdCancel"}) {
            EXPECT_NE(dialog.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
        }
        ASSERT_EQ(dialog.lstPalettes->count(), 2);
        EXPECT_EQ(dialog.lstPalettes->item(0)->text(), QStringLiteral("a.pal"));
        EXPECT_EQ(dialog.lstPalettes->item(1)->text(), QStringLiteral("b.pal"));
        EXPECT_EQ(selectedPalette(dialog), 1);
        EXPECT_EQ(dialog.lblPaletteDescription->text(), kBetaText);
        ASSERT_EQ(dialog.cbGridlineColours->count(), 17);
        EXPECT_EQ(dialog.cbGridlineColours->itemText(0), QStringLiteral("Black"));
        EXPECT_EQ(dialog.cbGridlineColours->itemText(16), QStringLiteral("Aqua"));
        EXPECT_EQ(dialog.cbGridlineColours->currentText(), QStringLiteral("Red"));
        EXPECT_FALSE(dialog.chkEnableGridlinesByDefault->isChecked());
        EXPECT_EQ(dialog.chkEnableGridlinesByDefault->text(),
                  QStringLiteral("Enable Gridlines By Default"));
        EXPECT_TRUE(dialog.cmdOK->isDefault());
    }
}

TEST_F(PreferencesTest, SelectingAPaletteShowsItsDescriptionOnItsOwnLines) {
    TfrmPreferences dialog(window());
    dialog.show();
    clickPalette(dialog, 1);
    EXPECT_EQ(dialog.lblPaletteDescription->text(), kBetaText);
    QTest::keyClick(dialog.lstPalettes, Qt::Key_Up);
    EXPECT_EQ(dialog.lblPaletteDescription->text(), kAlphaText);

    // CR LF must read as a line break each, as LF alone does.
    QLabel lf;
    lf.setFont(dialog.lblPaletteDescription->font());
    lf.setTextFormat(Qt::PlainText);
    lf.setWordWrap(true);
    lf.setAlignment(dialog.lblPaletteDescription->alignment());
    lf.setFixedSize(dialog.lblPaletteDescription->size());
    lf.setText(QStringLiteral("Palette Description:\n\nAlpha palette"));
    const auto picture = [](QWidget& widget) {
        return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    EXPECT_EQ(picture(*dialog.lblPaletteDescription), picture(lf));
}

TEST_F(PreferencesTest, OkStoresLoadsAndSavesAtOnce) {
    const bool gridlinesShown = window().document().ShowGridlines;
    TfrmPreferences dialog(window());
    dialog.show();
    clickPalette(dialog, 1);
    dialog.cbGridlineColours->setCurrentIndex(13);
    QTest::keyClick(dialog.chkEnableGridlinesByDefault, Qt::Key_Space);
    QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
    EXPECT_EQ(settings.gridlineColour, 13);
    EXPECT_FALSE(settings.enableGridlinesByDefault);
    EXPECT_EQ(settings.paletteFileName, PalettesFolder(programDir.path()) + "b.pal");
    EXPECT_EQ(settings.paletteIndex, 1);
    EXPECT_EQ(settings.colours[5] & 0xFFFFFFu, Colour{5 * 4 + 3} << 8);
    EXPECT_EQ(optionsText(), QStringLiteral("[Options]\nGridlineColour=13\nEnableGridlinesDef=0\n"
                                            "Palette=1\n\n[General]\nLastROMLoaded=\n\n"));
    // The switch decides the next start only.
    EXPECT_EQ(window().document().ShowGridlines, gridlinesShown);
}

TEST_F(PreferencesTest, CancelStoresNothing) {
    window();
    const ByteArray fileBefore = fileBytes(optionsPath());
    const Settings before = settings;
    TfrmPreferences dialog(window());
    dialog.show();
    clickPalette(dialog, 1);
    dialog.cbGridlineColours->setCurrentIndex(13);
    dialog.chkEnableGridlinesByDefault->setChecked(!before.enableGridlinesByDefault);
    QTest::mouseClick(dialog.cmdCancel, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(settings.gridlineColour, before.gridlineColour);
    EXPECT_EQ(settings.enableGridlinesByDefault, before.enableGridlinesByDefault);
    EXPECT_EQ(settings.paletteIndex, before.paletteIndex);
    EXPECT_EQ(settings.paletteFileName, before.paletteFileName);
    EXPECT_EQ(settings.colours, before.colours);
    EXPECT_EQ(fileBytes(optionsPath()), fileBefore);
}

TEST_F(PreferencesTest, ValuesTheListsDoNotOfferAreKept) {
    const struct {
        const char* name;
        bool palDatAfterStart;
    } cases[] = {
        {"PaletteIndexPastTheList", true},
        {"PalDatRemovedSinceStart", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeOptions(QStringLiteral("[Options]\nGridlineColour=20\nPalette=5\n"));
        settings.LoadOptions(optionsPath(), programDir.path());
        window();
        if (!c.palDatAfterStart) {
            QFile::remove(PaletteListPath(programDir.path()));
        }
        const QString paletteFile = settings.paletteFileName;
        TfrmPreferences dialog(window());
        dialog.show();
        EXPECT_EQ(dialog.lstPalettes->count(), c.palDatAfterStart ? 2 : 0);
        EXPECT_EQ(settings.paletteList.has_value(), c.palDatAfterStart);
        EXPECT_EQ(selectedPalette(dialog), -1);
        EXPECT_EQ(dialog.lblPaletteDescription->text(), kNoDescription);
        EXPECT_EQ(dialog.cbGridlineColours->currentIndex(), -1);
        QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
        EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
        EXPECT_EQ(settings.gridlineColour, 20);
        EXPECT_EQ(settings.paletteIndex, 5);
        EXPECT_EQ(settings.paletteFileName, paletteFile);
        EXPECT_TRUE(optionsText().contains(u"GridlineColour=20\n"));
        EXPECT_TRUE(optionsText().contains(u"Palette=5\n"));
        programDir.writeText(QStringLiteral("Palettes/pal.dat"),
                             QStringLiteral("a.pal: Alpha palette\nb.pal: Beta palette\n"));
    }
}

TEST_F(PreferencesTest, EachShowingReadsThePaletteListAgain) {
    window();
    programDir.writeText(QStringLiteral("Palettes/pal.dat"),
                         QStringLiteral("c.pal: Gamma\na.pal: b.pal: Two\n"));
    TfrmPreferences dialog(window());
    dialog.show();
    EXPECT_EQ(settings.paletteList, QStringList({"c.pal: Gamma", "a.pal: b.pal: Two"}));
    ASSERT_EQ(dialog.lstPalettes->count(), 3);
    EXPECT_EQ(dialog.lstPalettes->item(2)->text(), QStringLiteral("b.pal"));
    // Entries after a line with two colons no longer match their lines.
    clickPalette(dialog, 2);
    EXPECT_EQ(dialog.lblPaletteDescription->text(), kNoDescription);
}

TEST_F(PreferencesTest, CommandRedrawsOnlyWhenThePaletteFileChanged) {
    openRom(writeRom(rom));
    TfrmWreckingCrew& w = window();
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
        const QImage level = w.imgLevel->picture();
        const QImage picker = w.imgTiles->picture();
        // Stand-ins that only a redraw replaces.
        const QImage blank(1, 1, QImage::Format_RGB32);
        w.imgLevel->setPicture(blank);
        w.imgTiles->setPicture(blank);
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<TfrmPreferences*>(QApplication::activeModalWidget());
            if (dialog == nullptr) {
                return;
            }
            seen = true;
            clickPalette(*dialog, c.palette);
            QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
        });
        w.actCreatePreferencesExecute();
        EXPECT_TRUE(seen);
        EXPECT_EQ(settings.paletteIndex, c.palette);
        if (c.redraws) {
            EXPECT_EQ(w.imgLevel->picture(), w.document().levelPicture(settings.gridlineColour));
            EXPECT_NE(w.imgLevel->picture(), level);
            EXPECT_EQ(w.imgTiles->picture(), w.document().pickerPicture());
            EXPECT_NE(w.imgTiles->picture(), picker);
        } else {
            EXPECT_EQ(w.imgLevel->picture(), blank);
            EXPECT_EQ(w.imgTiles->picture(), blank);
            w.DrawLevel();
            w.DrawBlockPicker();
        }
    }
}

} // namespace
} // namespace brickyard::fixtures
