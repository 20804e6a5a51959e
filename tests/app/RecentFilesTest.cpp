// File → Open Recent: the last images opened, most recent first, kept in
// options.ini; entries open their image; Clear List forgets them all.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>

#include "EditorFixture.h"
#include "QtPrinters.h"
#include "core/files/FileLimits.h"
#include "core/rom/IniFile.h"

namespace brickyard::fixtures {
namespace {

// What the user sees of one entry. Comparing whole lists of these checks text, state and order in
// one step.
struct RecentEntry {
    QString text;
    bool enabled = false;
    friend bool operator==(const RecentEntry&, const RecentEntry&) = default;
};

// Has to be in the same namespace as RecentEntry for GoogleTest to find it. Only disabled entries
// are marked.
void PrintTo(const RecentEntry& entry, std::ostream* out) {
    *out << '"' << entry.text.toStdString() << '"' << (entry.enabled ? "" : " (disabled)");
}

class RecentFilesTest : public EditorFixture {
protected:
    // The menu as it opens.
    QMenu& recentMenu() {
        // The menu is never really opened. Invoking its aboutToShow signal makes the editor bring
        // the entries up to date, as it would for a user.
        QMenu* menu = child<QMenu>("mnuRecent");
        EXPECT_TRUE(QMetaObject::invokeMethod(menu, "aboutToShow"));
        return *menu;
    }

    // The entries above the separator and Clear List, which must end the menu.
    QList<RecentEntry> entries() {
        const QList<QAction*> actions = recentMenu().actions();
        EXPECT_GE(actions.size(), 2);
        // The expectation above does not end the function, and the index size() - 2 would be out
        // of range in a shorter list.
        if (actions.size() < 2) {
            return {};
        }
        EXPECT_TRUE(actions[actions.size() - 2]->isSeparator());
        EXPECT_EQ(actions.last()->objectName(), QStringLiteral("actClearRecent"));
        EXPECT_EQ(actions.last()->text(), QStringLiteral("&Clear List"));
        QList<RecentEntry> list;
        // Stops before the last two actions, the separator and Clear List. With only those two the
        // result is empty.
        for (qsizetype i = 0; i + 2 < actions.size(); ++i) {
            list.append({actions[i]->text(), actions[i]->isEnabled()});
        }
        return list;
    }

    // Compares with native separators, as the menu shows them. Without a match it records a
    // failure and returns null.
    QAction* entryFor(const QString& path) {
        for (QAction* entry : recentMenu().actions()) {
            if (entry->text() == QDir::toNativeSeparators(path)) {
                return entry;
            }
        }
        ADD_FAILURE() << "no entry for " << path.toStdString();
        return nullptr;
    }

    QAction* clearList() {
        const QList<QAction*> actions = recentMenu().actions();
        EXPECT_FALSE(actions.isEmpty());
        return actions.isEmpty() ? nullptr : actions.last();
    }

    // [Editor] RecentFile1.. as the settings file holds them, up to the
    // first that is missing.
    QStringList savedList() {
        const IniFile ini = IniFile::Load(optionsPath(), kMaxSettingsBytes);
        QStringList list;
        // Looks one number past the limit, so a key too many would turn up in the result and fail
        // the comparison.
        for (int i = 1; i <= Settings::kMaxRecentFiles + 1; ++i) {
            const auto value = ini.value(u"Editor", QStringLiteral("RecentFile%1").arg(i));
            if (!value) {
                break;
            }
            list.append(*value);
        }
        return list;
    }

    // Different numbers give different files with the same contents. The path is absolute because
    // that is the form the list is compared in.
    QString image(int number) {
        return QFileInfo(writeRom(rom, QStringLiteral("roms/image%1.nes").arg(number)))
            .absoluteFilePath();
    }

    static QList<RecentEntry> Enabled(const QStringList& paths) {
        QList<RecentEntry> list;
        for (const QString& path : paths) {
            list.append({QDir::toNativeSeparators(path), true});
        }
        return list;
    }
};

// Opens ten images and checks the menu and the file after each. From the ninth on the oldest drops
// out, so the last round leaves images 9 down to 2.
TEST_F(RecentFilesTest, ListsTheLastEightMostRecentFirst) {
    EXPECT_TRUE(entries().isEmpty());
    EXPECT_FALSE(clearList()->isEnabled());
    QStringList opened;
    for (int i = 0; i < 10; ++i) {
        opened.prepend(image(i));
        openRom(opened.first());
        const QStringList expected = opened.mid(0, Settings::kMaxRecentFiles);
        SCOPED_TRACE(i);
        EXPECT_EQ(entries(), Enabled(expected));
        // Keys are written only for the entries there are.
        EXPECT_EQ(savedList(), expected);
    }
    EXPECT_TRUE(clearList()->isEnabled());
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
}

TEST_F(RecentFilesTest, AnImageOpenedAgainMovesToTheTop) {
    const QString a = image(1);
    const QString b = image(2);
    const QString c = image(3);
    // Leaves the order c, b, a. Opening b then gives b, c, a, and choosing a gives a, b, c: the
    // chosen path moves up and is not listed twice.
    for (const QString& path : {a, b, c}) {
        openRom(path);
    }
    // By Open ROM.
    openRom(b);
    EXPECT_EQ(entries(), Enabled({b, c, a}));
    // By its own entry.
    QAction* entry = entryFor(a);
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    EXPECT_EQ(document().fileName(), a);
    EXPECT_EQ(entries(), Enabled({a, b, c}));
    EXPECT_EQ(savedList(), (QStringList{a, b, c}));
    EXPECT_EQ(settings.lastRomLoaded(), a);
}

// An image that cannot be opened is remembered as the last one tried (Open
// ROM starts in its folder next time) but is not listed as a recent image.
TEST_F(RecentFilesTest, AnImageThatFailsToOpenIsNotListed) {
    const QString good = image(1);
    openRom(good);
    RomBuilder tooShort = rom;
    // Cut to 64 bytes, too short to open as an image.
    tooShort.resize(0x40);
    const QString bad =
        QFileInfo(writeRom(tooShort, QStringLiteral("roms/short.nes"))).absoluteFilePath();
    openRom(bad);
    EXPECT_EQ(prompts.errors.size(), 1);
    // The failed attempt must not close the image that was open before.
    EXPECT_EQ(document().fileName(), good);
    EXPECT_EQ(entries(), Enabled({good}));
    EXPECT_EQ(savedList(), QStringList{good});
    EXPECT_EQ(settings.lastRomLoaded(), bad);
    EXPECT_EQ(IniFile::Load(optionsPath(), kMaxSettingsBytes).value(u"General", u"LastROMLoaded"),
              std::optional<QString>(bad));
}

TEST_F(RecentFilesTest, EntryAsksAboutUnsavedChangesFirst) {
    const QString a = image(1);
    const QString b = image(2);
    openRom(a);
    openRom(b);
    // Leaves the image with an unsaved change, so that leaving it needs a question.
    document().paintCells({QPoint(0, 0)}, 9);

    // Cancel must stop the whole command: the same image stays open with its painted cell, and the
    // list keeps its order.
    prompts.saveAnswers = {Prompts::Answer::Cancel};
    entryFor(a)->trigger();
    EXPECT_EQ(prompts.saveQuestions.size(), 1);
    EXPECT_EQ(document().fileName(), b);
    EXPECT_EQ(cell(0, 0), 9);
    EXPECT_EQ(entries(), Enabled({b, a}));

    // No drops the change and goes on to open the other image. The question count adds up over
    // both attempts, hence 2 below.
    prompts.saveAnswers = {Prompts::Answer::No};
    entryFor(a)->trigger();
    EXPECT_EQ(prompts.saveQuestions.size(), 2);
    EXPECT_EQ(document().fileName(), a);
    EXPECT_FALSE(document().isModified());
}

TEST_F(RecentFilesTest, MissingFilesShowDisabledUntilTheyComeBack) {
    const QString a = image(1);
    const QString b = image(2);
    openRom(a);
    openRom(b);
    const QString moved = programDir.filePath(QStringLiteral("moved.nes"));
    // Renamed and not deleted, so the same file can come back later in the test.
    ASSERT_TRUE(QFile::rename(a, moved));
    EXPECT_EQ(entries(), (QList<RecentEntry>{{QDir::toNativeSeparators(b), true},
                                             {QDir::toNativeSeparators(a), false}}));
    // Still listed and saved: the file may come back.
    EXPECT_EQ(savedList(), (QStringList{b, a}));
    // No image is opened in between, so the entry can only be enabled again because the menu looks
    // for the file each time it opens.
    ASSERT_TRUE(QFile::rename(moved, a));
    EXPECT_EQ(entries(), Enabled({b, a}));
}

TEST_F(RecentFilesTest, StartsWithTheListInTheSettingsFile) {
    const QString a = image(1);
    const QString gone = programDir.filePath(QStringLiteral("roms/gone.nes"));
    const QString b = image(2);
    // Written before anything starts the editor, so this is the list it finds at its first start.
    // The middle path has no file behind it.
    programDir.writeText(
        QStringLiteral("options.ini"),
        QStringLiteral("[Editor]\nRecentFile1=%1\nRecentFile2=%2\nRecentFile3=%3\n")
            .arg(a, gone, b));
    EXPECT_EQ(entries(), (QList<RecentEntry>{{QDir::toNativeSeparators(a), true},
                                             {QDir::toNativeSeparators(gone), false},
                                             {QDir::toNativeSeparators(b), true}}));
    entryFor(b)->trigger();
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
    EXPECT_EQ(document().fileName(), b);
    // Opening b moves it to the top, and the other two keep their order, including the path whose
    // file is missing.
    EXPECT_EQ(savedList(), (QStringList{b, a, gone}));
}

TEST_F(RecentFilesTest, ClearListEmptiesTheMenuAndTheSettingsFile) {
    const QString a = image(1);
    const QString b = image(2);
    openRom(a);
    openRom(b);
    ASSERT_EQ(savedList(), (QStringList{b, a}));

    clearList()->trigger();
    EXPECT_TRUE(entries().isEmpty());
    EXPECT_FALSE(clearList()->isEnabled());
    EXPECT_TRUE(settings.recentFiles().isEmpty());
    EXPECT_TRUE(savedList().isEmpty());
    // Only the list goes: the image stays open and remembered.
    EXPECT_EQ(document().fileName(), b);
    // A missing key becomes an empty string here and fails the comparison with b.
    EXPECT_EQ(IniFile::Load(optionsPath(), kMaxSettingsBytes)
                  .value(u"General", u"LastROMLoaded")
                  .value_or(QString()),
              b);
    // Reads the file into fresh settings, as the next start would, to show that the cleared
    // entries do not return.
    Settings reread(optionsPath(), programDir.path());
    reread.load();
    EXPECT_TRUE(reread.recentFiles().isEmpty());

    // The list starts again with the next image.
    openRom(a);
    EXPECT_EQ(entries(), Enabled({a}));
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
}

} // namespace
} // namespace brickyard::fixtures
