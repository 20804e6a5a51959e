// Help: the user guide (F1) in a window of its own with its pictures, and
// the keyboard shortcuts read from the window's commands.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTextBrowser>

#include "EditorFixture.h"
#include "QtPrinters.h"
#include "app/common/Translations.h"
#include "app/dialogs/GuideWindow.h"
#include "app/dialogs/ShortcutsDialog.h"

namespace brickyard::fixtures {
namespace {

// Opens the help commands from the editor's window and reads back what they show. The guide tests
// put small guides into the program folder, where the guide window looks for them, while the test
// of the shipped guides reads the runtime folder instead. Guide windows are found as children of
// the main window, so their count tells whether a command opened a new one or reused the old. The
// shortcut tests turn the dialog's table into lines of text and compare them with the window's own
// actions.
class HelpTest : public EditorFixture {
protected:
    // Call this before the guide is opened. A failed ASSERT in here leaves only this helper; the
    // calling test goes on.
    void writeGuide() {
        programDir.writeText(QStringLiteral("docs/guide.md"),
                             QStringLiteral("# Opening an image\n\nText.\n\n"
                                            "![The editor](images/editor.png)\n"));
        QImage picture(4, 3, QImage::Format_RGB32);
        picture.fill(Qt::red);
        // QImage::save creates no folders, so the images folder must exist first.
        QDir().mkpath(programDir.filePath(QStringLiteral("docs/images")));
        ASSERT_TRUE(picture.save(programDir.filePath(QStringLiteral("docs/images/editor.png"))));
    }

    QList<GuideWindow*> guides() { return window().findChildren<GuideWindow*>(); }

    // The rows of the shortcuts dialog as "command: keys".
    QStringList shortcutRows() {
        QStringList rows;
        // The callback runs while the dialog is open, so the texts are copied out before it is
        // closed. The check is an EXPECT because a function that returns a value cannot use
        // ASSERT.
        EXPECT_TRUE(triggerWithDialog<ShortcutsDialog>("actKeyboardShortcuts", [&](auto& dialog) {
            auto* table = ChildOf<QTableWidget>(dialog, "tblShortcuts");
            // Without a table the loop does not run, and the caller gets an empty list instead of
            // a crash.
            for (int row = 0; table != nullptr && row < table->rowCount(); ++row) {
                rows.append(table->item(row, 0)->text() + QStringLiteral(": ") +
                            table->item(row, 1)->text());
            }
            dialog.close();
        }));
        return rows;
    }
};

TEST_F(HelpTest, F1ShowsTheGuideWithItsPictures) {
    writeGuide();
    pressShortcut(Qt::Key_F1);
    // Has to stop the test on failure, since first() must not be called on an empty list.
    ASSERT_EQ(guides().size(), 1) << prompts.errors.join(u'\n').toStdString();
    GuideWindow* guide = guides().first();
    EXPECT_TRUE(guide->isVisible());
    EXPECT_FALSE(guide->isModal());
    auto* text = ChildOf<QTextBrowser>(*guide, "txtGuide");
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->toPlainText().startsWith(QStringLiteral("Opening an image")));
    // The path is relative, as in the guide's own text, so a valid result shows that the browser
    // resolves it against the guide's folder.
    const QVariant picture =
        text->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("images/editor.png")));
    EXPECT_TRUE(picture.isValid());

    // Again: the same window comes forward.
    pressShortcut(Qt::Key_F1);
    EXPECT_EQ(guides().size(), 1);
}

// The guide speaks the editor's language where it is translated, and
// English where it is not.
TEST_F(HelpTest, TheGuideIsShownInTheEditorsLanguage) {
    // Writes the English guide that the "fr" case falls back to.
    writeGuide();
    programDir.writeText(QStringLiteral("docs/guide.de.md"),
                         QStringLiteral("# Ein Abbild öffnen\n"));
    programDir.writeText(QStringLiteral("docs/guide.ja.md"), QStringLiteral("# イメージを開く\n"));
    const struct {
        const char* language;
        const char16_t* heading;
    } cases[] = {
        {"en", u"Opening an image"},
        {"de", u"Ein Abbild öffnen"},
        {"ja", u"イメージを開く"},
        {"fr", u"Opening an image"}, // no French guide here
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // The language is set before the old window is destroyed, so the window that the next
        // command works on is made in that language. Destroying the old one also takes its guide
        // along, which keeps the count at 1 in every round.
        InstallTranslations(QStringLiteral(BRICKYARD_RUNTIME_DIR), QString::fromLatin1(c.language));
        destroyWindow();
        trigger("actUserGuide");
        ASSERT_EQ(guides().size(), 1) << prompts.errors.join(u'\n').toStdString();
        const QString text = ChildOf<QTextBrowser>(*guides().first(), "txtGuide")->toPlainText();
        EXPECT_TRUE(text.startsWith(QString::fromUtf16(c.heading))) << text.toStdString();
    }
    // Translations outlive the fixture, and other tests compare English texts, so English is put
    // back.
    InstallTranslations(QStringLiteral(BRICKYARD_RUNTIME_DIR), QStringLiteral("en"));
}

TEST_F(HelpTest, AMissingGuideSaysSo) {
    // No guide was written into the program folder, so the command has nothing to show.
    trigger("actUserGuide");
    EXPECT_TRUE(guides().isEmpty());
    ASSERT_EQ(prompts.errors.size(), 1);
    EXPECT_TRUE(prompts.errors.first().contains(QStringLiteral("guide.md")))
        << prompts.errors.first().toStdString();
}

// The guide ships in English and in every language the editor speaks, each
// with the same pictures.
TEST_F(HelpTest, EveryPictureOfTheShippedGuidesIsThere) {
    const QString folder = QStringLiteral(BRICKYARD_RUNTIME_DIR "/docs");
    // Captures the target of a Markdown picture: "![The editor](images/editor.png)" gives
    // "images/editor.png".
    static const QRegularExpression kPicture(QStringLiteral(R"(!\[[^\]]*\]\(([^)]+)\))"));
    const auto picturesOf = [&folder](const QString& name) {
        QFile guide(folder + u'/' + name);
        // A guide that cannot be opened also yields an empty list, which then differs from the
        // English one.
        EXPECT_TRUE(guide.open(QIODevice::ReadOnly)) << name.toStdString();
        QStringList pictures;
        for (const auto& match : kPicture.globalMatch(QString::fromUtf8(guide.readAll()))) {
            pictures.append(match.captured(1));
        }
        return pictures;
    };
    const QStringList english = picturesOf(QStringLiteral("guide.md"));
    // With no pictures found, the loop below would pass without checking anything.
    EXPECT_FALSE(english.isEmpty());
    for (const QString& picture : english) {
        EXPECT_TRUE(QFile::exists(folder + u'/' + picture)) << picture.toStdString();
    }
    const QStringList languages = ShippedLanguages(QStringLiteral(BRICKYARD_RUNTIME_DIR));
    EXPECT_FALSE(languages.isEmpty());
    for (const QString& language : languages) {
        // The lists must agree in order and number too. As the English files were checked above,
        // equal lists mean the translated guides' pictures exist as well.
        EXPECT_EQ(picturesOf(QStringLiteral("guide.%1.md").arg(language)), english)
            << language.toStdString();
    }
}

TEST_F(HelpTest, ShortcutsComeFromTheCommands) {
    const QStringList rows = shortcutRows();
    EXPECT_TRUE(rows.contains(QStringLiteral("Open ROM: Ctrl+O")))
        << rows.join(u'\n').toStdString();
    EXPECT_TRUE(rows.contains(QStringLiteral("User Guide: F1")));
    EXPECT_TRUE(rows.contains(QStringLiteral("Redo: Ctrl+Y, Ctrl+Shift+Z")));
    // Counts actions, not key sequences: Redo has two shortcuts but one row. Equal numbers show
    // that no command is left out or listed twice.
    int withKeys = 0;
    for (const QAction* action : window().findChildren<QAction*>()) {
        withKeys += action->shortcuts().isEmpty() ? 0 : 1;
    }
    EXPECT_EQ(rows.size(), withKeys);

    // A command added later is listed the next time the dialog opens.
    auto* added = new QAction(QStringLiteral("Added Command..."), &window());
    added->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
    // The dots at the end of the menu text are dropped in the list.
    EXPECT_TRUE(shortcutRows().contains(QStringLiteral("Added Command: Ctrl+J")));
}

// Every row names its command, and Undo and Redo are listed as such even
// when the step they would take gives them a longer menu text.
TEST_F(HelpTest, EveryShortcutNamesItsCommand) {
    openRom(writeRom(rom));
    document().paintCells({QPoint(0, 0)}, 7);
    // Makes sure the edit did lengthen the menu text; otherwise the rows below would prove
    // nothing.
    ASSERT_NE(action("actUndo")->text(), QStringLiteral("Undo"));
    const QStringList rows = shortcutRows();
    EXPECT_TRUE(rows.contains(QStringLiteral("Undo: Ctrl+Z"))) << rows.join(u'\n').toStdString();
    EXPECT_TRUE(rows.contains(QStringLiteral("Redo: Ctrl+Y, Ctrl+Shift+Z")));
    for (const QString& row : rows) {
        EXPECT_FALSE(row.startsWith(QStringLiteral(": "))) << row.toStdString();
    }
}

} // namespace
} // namespace brickyard::fixtures
