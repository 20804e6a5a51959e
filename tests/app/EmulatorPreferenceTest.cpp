// The emulator command in the Preferences dialog: shown as the command the
// editor would run, kept out of options.ini while it is the default.

#include <optional>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "EditorFixture.h"
#include "QtPrinters.h"
#include "app/dialogs/PreferencesDialog.h"
#include "core/emulator/EmulatorCommand.h"
#include "core/files/FileLimits.h"
#include "core/rom/IniFile.h"

namespace brickyard::fixtures {
namespace {

// Works on the dialog's controls by object name and compares three places after each action: the
// text shown, the value in settings and the entry in the file.
class EmulatorPreferenceTest : public EditorFixture {
protected:
    static QLineEdit* command(QDialog& dialog) { return ChildOf<QLineEdit>(dialog, "txtEmulator"); }
    static void click(QDialog& dialog, const char* name) {
        QTest::mouseClick(ChildOf<QPushButton>(dialog, name), Qt::LeftButton);
    }
    // Read from disk on each call, so it shows what was saved and not what settings holds in
    // memory.
    std::optional<QString> storedCommand() const {
        return IniFile::Load(optionsPath(), kMaxSettingsBytes).value(u"Editor", u"EmulatorCommand");
    }
};

TEST_F(EmulatorPreferenceTest, EmptySettingShowsTheDefaultCommand) {
    ASSERT_TRUE(settings.emulatorCommand().isEmpty());
    // Shown without a modal loop, so the test goes on at once and can look at the dialog between
    // clicks.
    PreferencesDialog dialog(settings, prompts, &window());
    dialog.show();
    EXPECT_EQ(command(dialog)->text(), QStringLiteral("fceux %f"));
}

// Each row starts from what the row before left, so the default is seen to
// take away a command stored earlier.
TEST_F(EmulatorPreferenceTest, OkStoresTheCommandUnlessItIsTheDefault) {
    // typed goes into the box, setting is what settings must return afterwards, and inFile is what
    // the file must hold. For " fceux %f " the blanks are dropped, the rest equals the default, so
    // the setting becomes empty and the entry disappears.
    const struct {
        const char* name;
        QString typed;
        QString setting;
        std::optional<QString> inFile;
    } cases[] = {
        {"OtherEmulator", "mednafen %f", "mednafen %f", "mednafen %f"},
        {"DefaultRemovesTheKey", "fceux %f", "", std::nullopt},
        {"BlanksAroundAreDropped", "  nestopia %f ", "nestopia %f", "nestopia %f"},
        {"DefaultWithBlanksIsTheDefault", " fceux %f ", "", std::nullopt},
        {"QuotedPathKeptAsTyped", "'/opt/my emu/run' --fullscreen %f",
         "'/opt/my emu/run' --fullscreen %f", "'/opt/my emu/run' --fullscreen %f"},
    };
    window();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        PreferencesDialog dialog(settings, prompts, &window());
        dialog.show();
        command(dialog)->setText(row.typed);
        click(dialog, "cmdOK");
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(settings.emulatorCommand(), row.setting);
        EXPECT_EQ(storedCommand(), row.inFile);

        // A new dialog starts from the setting alone, so an empty one has to appear as the default
        // command again.
        PreferencesDialog again(settings, prompts, &window());
        again.show();
        EXPECT_EQ(command(again)->text(),
                  row.setting.isEmpty() ? kDefaultEmulatorCommand : row.setting);
    }
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
}

TEST_F(EmulatorPreferenceTest, CancelKeepsTheStoredCommand) {
    // Set and saved first, so that memory and file both hold a command that Cancel could wrongly
    // change.
    settings.setEmulatorCommand(QStringLiteral("mednafen %f"));
    settings.save();
    PreferencesDialog dialog(settings, prompts, &window());
    dialog.show();
    EXPECT_EQ(command(dialog)->text(), QStringLiteral("mednafen %f"));
    // The default is typed because OK would then remove the stored entry, so a Cancel that saved
    // anything would show in both checks.
    command(dialog)->setText(QStringLiteral("fceux %f"));
    click(dialog, "cmdCancel");
    EXPECT_EQ(settings.emulatorCommand(), QStringLiteral("mednafen %f"));
    EXPECT_EQ(storedCommand(), QStringLiteral("mednafen %f"));
}

// The chosen program is quoted so that the command splits back into that
// one program, then the image.
TEST_F(EmulatorPreferenceTest, BrowseFillsInTheChosenProgramQuotedWithTheImageLast) {
    // Text in single quotes cannot contain one, so the quoting is closed, an escaped quote added
    // and the quoting opened again: it's becomes 'it'\''s'.
    const struct {
        const char* name;
        QString program;
        QString shown;
    } cases[] = {
        {"PathWithABlank", "/opt/my emu/run", "'/opt/my emu/run' %f"},
        {"PlainPath", "/usr/games/fceux", "/usr/games/fceux %f"},
        {"PathWithAQuote", "/opt/it's/emu", "'/opt/it'\\''s/emu' %f"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        PreferencesDialog dialog(settings, prompts, &window());
        dialog.show();
        prompts.openFileNames.push_back(row.program);
        click(dialog, "cmdBrowseEmulator");
        EXPECT_EQ(command(dialog)->text(), row.shown);
        // The image path has a blank as well, yet exactly two arguments must come back, the
        // program and the image.
        EXPECT_EQ(EmulatorArguments(command(dialog)->text(), QStringLiteral("/tmp/a b.nes")),
                  QStringList({row.program, QStringLiteral("/tmp/a b.nes")}));

        // A cancelled choice keeps the command.
        click(dialog, "cmdBrowseEmulator");
        // The first click used up the only queued name, so this one received an empty name and
        // must leave the text alone.
        EXPECT_EQ(command(dialog)->text(), row.shown);

        click(dialog, "cmdOK");
        EXPECT_EQ(settings.emulatorCommand(), row.shown);
        EXPECT_EQ(storedCommand(), row.shown);
    }
    // Three rows with two Browse clicks each make six dialogs, as the cancelled ones are recorded
    // too.
    EXPECT_EQ(prompts.openModes.size(), 6);
    EXPECT_TRUE(prompts.openModes.count(Prompts::OpenMode::ExistingFile) == 6);
}

} // namespace
} // namespace brickyard::fixtures
