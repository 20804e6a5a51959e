// The menus read well from the keyboard in every language: no two entries of
// one menu share an Alt letter, and "..." marks exactly the entries that ask
// for more in a dialog before they act.

#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

#include "EditorFixture.h"
#include "QtPrinters.h"
#include "app/common/Translations.h"

namespace brickyard::fixtures {
namespace {

// The letter after the first single "&", case folded; empty without one.
QString Mnemonic(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') {
            continue;
        }
        if (text[i + 1] != u'&') {
            return text.mid(i + 1, 1).toCaseFolded();
        }
        ++i;
    }
    return {};
}

// Every entry of the menu that shares its letter with an earlier one, as
// "menu: entry / entry"; the submenus' entries as well. Entries whose text
// is among `untranslated` are left out: a text still to translate is the
// translations' matter, and its English letter means nothing there.
void CollectClashes(const QString& menuName, const QList<QAction*>& entries,
                    const QSet<QString>& untranslated, QStringList& clashes) {
    QHash<QString, QString> taken;
    for (const QAction* entry : entries) {
        if (entry->isSeparator() || untranslated.contains(entry->text())) {
            continue;
        }
        if (const QString letter = Mnemonic(entry->text()); !letter.isEmpty()) {
            if (taken.contains(letter)) {
                clashes.append(menuName + QStringLiteral(": ") + taken[letter] +
                               QStringLiteral(" / ") + entry->text());
            } else {
                taken.insert(letter, entry->text());
            }
        }
        if (const QMenu* menu = entry->menu()) {
            CollectClashes(entry->text(), menu->actions(), untranslated, clashes);
        }
    }
}

class MenuTextsTest : public EditorFixture, public ::testing::WithParamInterface<QString> {
protected:
    MenuTextsTest() { InstallTranslations(QStringLiteral(BRICKYARD_RUNTIME_DIR), GetParam()); }
    ~MenuTextsTest() override {
        destroyWindow();
        InstallTranslations(QStringLiteral(BRICKYARD_RUNTIME_DIR), QStringLiteral("en"));
    }
};

// Every text of the menus, as shown.
void CollectTexts(const QList<QAction*>& entries, QSet<QString>& texts) {
    for (const QAction* entry : entries) {
        texts.insert(entry->text());
        if (const QMenu* menu = entry->menu()) {
            CollectTexts(menu->actions(), texts);
        }
    }
}

TEST_P(MenuTextsTest, NoTwoEntriesOfAMenuShareALetter) {
    QSet<QString> english;
    if (GetParam() != u"en") {
        InstallTranslations(QStringLiteral(BRICKYARD_RUNTIME_DIR), QStringLiteral("en"));
        CollectTexts(window().menuBar()->actions(), english);
        destroyWindow();
        InstallTranslations(QStringLiteral(BRICKYARD_RUNTIME_DIR), GetParam());
    }
    QStringList clashes;
    CollectClashes(QStringLiteral("menu bar"), window().menuBar()->actions(), english, clashes);
    EXPECT_TRUE(clashes.isEmpty()) << clashes.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, MenuTextsTest,
                         ::testing::Values(QStringLiteral("en"), QStringLiteral("de"),
                                           QStringLiteral("es"), QStringLiteral("fr"),
                                           QStringLiteral("ja")),
                         [](const auto& row) { return row.param.toStdString(); });

class EllipsisTest : public EditorFixture {};

TEST_F(EllipsisTest, MarksTheHelpAndToolsEntriesThatOpenADialog) {
    const struct {
        const char* action;
        bool opensADialog;
    } cases[] = {
        {"actUserGuide", false}, // a window to read beside the editor
        {"actKeyboardShortcuts", true},
        {"actCreateAbout", true},
        {"actCreateImport", true},
        {"actCreateExport", true},
        {"actCreateExportSaveState", true},
        {"actTestInEmulator", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        EXPECT_EQ(action(c.action)->text().endsWith(QStringLiteral("...")), c.opensADialog)
            << action(c.action)->text().toStdString();
    }
    // The editing tools act at once.
    const QList<QAction*> menus = window().menuBar()->actions();
    ASSERT_GE(menus.size(), 4);
    for (const QAction* entry : menus[3]->menu()->actions()) {
        if (entry->objectName().startsWith(QStringLiteral("actTool"))) {
            EXPECT_FALSE(entry->text().endsWith(u'.')) << entry->text().toStdString();
        }
    }
    // Three ASCII dots or none, in every menu.
    for (const QAction* menu : menus) {
        for (const QAction* entry : menu->menu()->actions()) {
            const QString text = entry->text();
            EXPECT_FALSE(text.endsWith(u'…') || (text.endsWith(u'.') && !text.endsWith(u"...")) ||
                         text.endsWith(u"...."))
                << text.toStdString();
        }
    }
}

} // namespace
} // namespace brickyard::fixtures
