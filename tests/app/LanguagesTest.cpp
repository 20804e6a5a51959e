// The editor in every shipped language: the translations load, each dialog
// lays out for its longer texts (nothing clipped), and Preferences keeps the
// chosen language for the next start.

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include "EditorFixture.h"
#include "QtPrinters.h"
#include "app/common/Prompts.h"
#include "app/common/Translations.h"
#include "app/dialogs/PreferencesDialog.h"
#include "app/services/PhaseChangeReport.h"
#include "app/views/StartPage.h"
#include "core/settings/ProgramFiles.h"

namespace brickyard::fixtures {
namespace {

// Checks the editor's texts in each shipped language, from the translation sources to the running
// window. One test parses the .ts files directly; the others load built translations through
// InstallTranslations and compare what the window, the dialogs and the text functions then say. An
// installed translation holds for the whole process, so each test that installs one puts English
// back at its end. The Preferences tests install none and follow a chosen language into the
// options file and back out through Settings::StoredLanguage.
const QString kBuiltData = QStringLiteral(BRICKYARD_RUNTIME_DIR);
// The order matters, as the list is compared whole with what ShippedLanguages returns. A language
// added here also needs its text in CoreErrorsAreTranslated and its name in the entries that
// chooseLanguage expects.
const QStringList kShipped = {QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"),
                              QStringLiteral("ja")};

// Every label and button of the widget that shows gets at least the size it
// asks for; a word-wrapped label at least the height its width needs.
void ExpectNothingClipped(const QWidget& top) {
    QList<QWidget*> widgets;
    for (QLabel* label : top.findChildren<QLabel*>()) {
        widgets.append(label);
    }
    for (QAbstractButton* button : top.findChildren<QAbstractButton*>()) {
        widgets.append(button);
    }
    for (QWidget* widget : widgets) {
        // isVisibleTo asks whether the widget would show if top did, so the check does not depend
        // on top being on screen. Hidden widgets are skipped, since layouts give them no space.
        if (!widget->isVisibleTo(&top)) {
            continue;
        }
        const auto* label = qobject_cast<QLabel*>(widget);
        const QString name = top.objectName() + u'/' + widget->objectName();
        const QSize hint = widget->sizeHint();
        // The size hint of a wrapped label is only one of many shapes that fit: a label hinted at
        // 200 by 60 may show all its text at 400 by 30. So only the height needed at its actual
        // width counts.
        if (label != nullptr && label->wordWrap()) {
            EXPECT_GE(widget->height(), widget->heightForWidth(widget->width()))
                << name.toStdString();
            continue;
        }
        EXPECT_GE(widget->width(), hint.width()) << name.toStdString();
        EXPECT_GE(widget->height(), hint.height()) << name.toStdString();
    }
}

// Each .ts file's entries: finished, and with the placeholders of their
// source text (%1.., a plural's %n and the emulator command's %f), no more
// and no fewer.
TEST(TranslationFilesTest, EveryEntryIsFinishedWithItsPlaceholders) {
    // The digits are matched greedily, so %10 is one placeholder and not %1 followed by a 0.
    static const QRegularExpression kPlaceholder(QStringLiteral("%(\\d+|f|n)"));
    const auto placeholders = [](const QString& text) {
        QStringList found;
        for (const auto& match : kPlaceholder.globalMatch(text)) {
            found.append(match.captured());
        }
        // Sorted because a translation may reorder its placeholders: "%2 of %1" and "%1 of %2"
        // both give %1, %2. Repeats are kept, so using %1 twice where the source has it once is a
        // mismatch.
        found.sort();
        return found;
    };
    for (const QString& language : kShipped) {
        SCOPED_TRACE(language.toStdString());
        QFile file(
            QStringLiteral(BRICKYARD_SOURCE_DIR "/translations/brickyard_%1.ts").arg(language));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QString source;
        int entries = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) {
                continue;
            }
            if (xml.name() == u"source") {
                // In a .ts message the source comes before its translation, so the text is kept
                // for the translation element that follows.
                source = xml.readElementText();
            } else if (xml.name() == u"translation") {
                // In the .ts format a finished entry has no type attribute; unfinished, vanished
                // and obsolete ones do.
                EXPECT_TRUE(xml.attributes().value(QStringLiteral("type")).isEmpty())
                    << source.toStdString();
                // A plural entry holds one form per plural of the language,
                // each with the placeholders of the source.
                QStringList forms;
                QString text;
                // Steps forward first and then tests, until the translation's own end tag. atEnd()
                // is also true after a parse error, so a broken file ends both loops and is
                // reported by the hasError check below.
                while (!xml.atEnd() && !(xml.readNext() == QXmlStreamReader::EndElement &&
                                         xml.name() == u"translation")) {
                    if (xml.isStartElement() && xml.name() == u"numerusform") {
                        // Reads through the form's end tag, so its text never reaches the branch
                        // for characters. The white space between forms does, but text is used
                        // only when there are no forms.
                        forms.append(xml.readElementText());
                    } else if (xml.isCharacters()) {
                        text += xml.text();
                    }
                }
                if (forms.isEmpty()) {
                    forms.append(text);
                }
                for (const QString& translation : forms) {
                    EXPECT_FALSE(translation.isEmpty()) << source.toStdString();
                    EXPECT_EQ(placeholders(translation), placeholders(source))
                        << source.toStdString();
                }
                ++entries;
            }
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        // A file that parses but holds hardly any entries would otherwise pass with next to
        // nothing checked.
        EXPECT_GT(entries, 100);
    }
}

TEST(ShippedLanguagesTest, AreTheFourTranslated) {
    EXPECT_EQ(ShippedLanguages(kBuiltData), kShipped);
    EXPECT_EQ(LanguageName(kBuiltData, QStringLiteral("de")), QStringLiteral("Deutsch"));
    EXPECT_EQ(LanguageName(kBuiltData, QStringLiteral("es")), QStringLiteral("Español"));
    EXPECT_EQ(LanguageName(kBuiltData, QStringLiteral("ja")), QStringLiteral("日本語"));
}

class LanguagesTest : public EditorFixture, public ::testing::WithParamInterface<QString> {
protected:
    // The translation goes in before the test body asks for the window, because a text set through
    // tr() stays in the language it was made in.
    LanguagesTest() { InstallTranslations(kBuiltData, GetParam()); }
    ~LanguagesTest() override {
        // The window goes first: Qt sends a language change event to the widgets still alive when
        // translators are swapped.
        destroyWindow();
        // English: the source texts, no translator.
        InstallTranslations(kBuiltData, QStringLiteral("en"));
    }
};

TEST_P(LanguagesTest, MenusAreTranslated) {
    const QList<QAction*> menus = window().menuBar()->actions();
    // first() must not be called on an empty list, so this check has to stop the test.
    ASSERT_FALSE(menus.isEmpty());
    EXPECT_NE(menus.first()->text(), QStringLiteral("File"));
    EXPECT_NE(action("actOpenROM")->text(), QStringLiteral("Open ROM"));
}

TEST_P(LanguagesTest, NothingIsClipped) {
    // The start page is measured before a ROM is opened, the dialogs after it.
    ExpectNothingClipped(*child<StartPage>("pgStart"));
    openRom(writeRom(rom));
    ASSERT_TRUE(document().isOpen());
    for (const char* command : {"actCreateJumpTo", "actCreateStartingLives", "actCreateImport",
                                "actCreateExport", "actCreateExportSaveState",
                                "actCreatePreferences", "actCreateAbout", "actKeyboardShortcuts"}) {
        SCOPED_TRACE(command);
        EXPECT_TRUE(triggerWithDialog<QDialog>(command, [](QDialog& dialog) {
            ExpectNothingClipped(dialog);
            // Closes the dialog without carrying out its command, so the next one starts from the
            // same document.
            dialog.reject();
        }));
    }
}

// A failure the core reports reaches the user in the editor's language, with
// the file it names.
TEST_P(LanguagesTest, CoreErrorsAreTranslated) {
    // Fragments rather than whole messages, because the file's name stands in a different place in
    // each language; in Japanese the fragment follows what it refers to.
    const QHash<QString, QString> cannotOpen = {
        {QStringLiteral("de"), QStringLiteral("kann nicht geöffnet werden")},
        {QStringLiteral("es"), QStringLiteral("No se puede abrir el archivo")},
        {QStringLiteral("fr"), QStringLiteral("Impossible d'ouvrir le fichier")},
        {QStringLiteral("ja"), QStringLiteral("を開けません")}};
    window().openRomFile(programDir.filePath(QStringLiteral("missing.nes")));
    // Must stop the test when there is no error, as the next line reads the first entry.
    ASSERT_EQ(prompts.errors.size(), 1);
    const QString& error = prompts.errors[0];
    EXPECT_TRUE(error.contains(cannotOpen.value(GetParam()))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("missing.nes"))) << error.toStdString();
    EXPECT_FALSE(error.contains(QStringLiteral("Cannot open file"))) << error.toStdString();
}

// The language code becomes the end of the test's name, as in
// Shipped/LanguagesTest.NothingIsClipped/de. Such names must be unique and free of characters like
// a hyphen.
INSTANTIATE_TEST_SUITE_P(Shipped, LanguagesTest, ::testing::ValuesIn(kShipped),
                         [](const auto& row) { return row.param.toStdString(); });

// Installs no translation itself, so the window speaks the source English that the other tests
// restore when they end. The English entry names and menu texts expected below rest on that.
class LanguageSettingTest : public EditorFixture {
protected:
    LanguageSettingTest() {
        // The program folder holds the shipped translations, as a portable
        // folder does.
        for (const QString& language : kShipped) {
            const QString name = QStringLiteral("translations/brickyard_%1.qm").arg(language);
            // QFile::copy does not create folders, so this comes first. mkpath also succeeds when
            // the folder exists, as it does from the second language on.
            QDir().mkpath(programDir.filePath(QStringLiteral("translations")));
            QFile::copy(kBuiltData + u'/' + name, programDir.filePath(name));
        }
    }

    // Chooses the entry in Preferences and presses OK.
    void chooseLanguage(const QString& entry) {
        // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
        ASSERT_TRUE(triggerWithDialog<PreferencesDialog>("actCreatePreferences", [&](auto& dialog) {
            auto* list = ChildOf<QComboBox>(dialog, "cbLanguage");
            QStringList entries;
            for (int i = 0; i < list->count(); ++i) {
                entries.append(list->itemText(i));
            }
            // Two fixed entries come first, then the shipped languages in the order of kShipped,
            // each under its own name for itself.
            EXPECT_EQ(entries,
                      (QStringList{QStringLiteral("System default"), QStringLiteral("English"),
                                   QStringLiteral("Deutsch"), QStringLiteral("Español"),
                                   QStringLiteral("Français"), QStringLiteral("日本語")}));
            // The entry must match a list text exactly: findText gives -1 for an unknown one, and
            // that would clear the selection.
            list->setCurrentIndex(list->findText(entry));
            ChildOf<QPushButton>(dialog, "cmdOK")->click();
        }));
    }
};

TEST_F(LanguageSettingTest, KeptInTheEditorSectionOnlyWhenChosen) {
    window();
    chooseLanguage(QStringLiteral("System default"));
    EXPECT_FALSE(fileText(optionsPath()).contains(QStringLiteral("Language")));
    EXPECT_TRUE(prompts.messages.isEmpty());

    chooseLanguage(QStringLiteral("日本語"));
    // Matches the section header and the key together, so Language has to be the first line under
    // [Editor].
    EXPECT_TRUE(fileText(optionsPath()).contains(QStringLiteral("[Editor]\nLanguage=ja")))
        << fileText(optionsPath()).toStdString();
    EXPECT_EQ(Settings::StoredLanguage(optionsPath()), QStringLiteral("ja"));
    // Applied at the next start, which the user is told.
    ASSERT_EQ(prompts.messages.size(), 1);
    // The running window keeps its English text although Japanese is now stored.
    EXPECT_EQ(action("actOpenROM")->text(), QStringLiteral("&Open ROM"));

    // English is a choice of its own: a user whose system speaks another
    // language can keep the source texts.
    chooseLanguage(QStringLiteral("English"));
    EXPECT_EQ(Settings::StoredLanguage(optionsPath()), QStringLiteral("en"));

    // Going back to the default removes the key instead of storing an empty value, which leaves
    // the file without any trace of a language.
    chooseLanguage(QStringLiteral("System default"));
    EXPECT_FALSE(fileText(optionsPath()).contains(QStringLiteral("Language")));
    EXPECT_EQ(Settings::StoredLanguage(optionsPath()), QString());
}

// What a command changed is said in the editor's language, in the form the
// number of phases takes there, English included.
TEST(CountedTextsTest, TheChangeReportTakesTheFormOfItsCount) {
    // Phases are counted from 0 in the list and from 1 in the text, so 4 is said as 5. Separate
    // phases are listed, {4, 6} as "5, 7", while neighbours join into a run, {4, 5, 6} as "5–7".
    const struct {
        const char* name;
        QString language;
        QList<int> phases;
        QString said;
    } cases[] = {
        {"EnglishOne", "en", {4}, "X changed phase 5."},
        {"EnglishTwo", "en", {4, 6}, "X changed phases 5, 7."},
        {"GermanNone", "de", {}, "X hat keine Phase geändert."},
        {"GermanOne", "de", {4}, "X hat Phase 5 geändert."},
        {"GermanTwo", "de", {4, 6}, "X hat die Phasen 5, 7 geändert."},
        {"FrenchOne", "fr", {4}, "X a modifié la phase 5."},
        {"FrenchRun", "fr", {4, 5, 6}, "X a modifié les phases 5\u20137."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row installs its own language, so it does not depend on the row before it.
        InstallTranslations(kBuiltData, c.language);
        EXPECT_EQ(ChangedPhasesText(QStringLiteral("X"), c.phases), c.said);
    }
    // These tests have no fixture whose destructor would restore English, so it is done by hand.
    InstallTranslations(kBuiltData, QStringLiteral("en"));
}

// A message box cut to its first line counts the lines left out.
TEST(CountedTextsTest, AShortenedMessageCountsWhatItLeftOut) {
    // With a limit of one line, "a\nb\nc" keeps a and counts the other two. French needs both
    // rows, as its word changes between 1 autre and 2 autres.
    const struct {
        const char* name;
        QString language;
        QString message;
        QString said;
    } cases[] = {
        {"EnglishOne", "en", "a\nb", "a\n\u2026 and 1 more"},
        {"EnglishTwo", "en", "a\nb\nc", "a\n\u2026 and 2 more"},
        {"FrenchOne", "fr", "a\nb", "a\n\u2026 et 1 autre"},
        {"FrenchTwo", "fr", "a\nb\nc", "a\n\u2026 et 2 autres"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InstallTranslations(kBuiltData, c.language);
        EXPECT_EQ(ShortenedForBox(c.message, 1).text, c.said);
    }
    InstallTranslations(kBuiltData, QStringLiteral("en"));
}

TEST(InstallTranslationsTest, EnglishOrAnUnshippedLanguageInstallsNothing) {
    // German comes last as the counter-check: it shows that the lookup below can find a
    // translation, so an unchanged "&File" for the first two means that none was installed.
    for (const QString& language :
         {QStringLiteral("en"), QStringLiteral("pt_BR"), QStringLiteral("de")}) {
        InstallTranslations(kBuiltData, language);
        const QString file = QCoreApplication::translate("brickyard::MainWindow", "&File");
        // Both sides are true for en and pt_BR, where the source text comes back, and both are
        // false for de, where it must differ.
        EXPECT_EQ(file == QStringLiteral("&File"), language != QStringLiteral("de"))
            << language.toStdString();
    }
    // The loop ends with German installed, which would otherwise carry over into later tests.
    InstallTranslations(kBuiltData, QStringLiteral("en"));
}

} // namespace
} // namespace brickyard::fixtures
