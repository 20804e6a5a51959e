// The editor given files it cannot use: it says so and goes on, wholly on
// what it had.

#include <functional>
#include <optional>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "EditorFixture.h"
#include "QtPrinters.h"
#include "app/common/WindowTitles.h"
#include "core/files/FileIO.h"
#include "core/settings/ProgramFiles.h"
#include "support/DiskFaults.h"

namespace brickyard::fixtures {
namespace {

struct SettingsFault {
    const char* name;
    bool readOnlyFolder; // else options.ini is a folder, which no one can read as a file
    const char* error;   // the start of the error, before the path
};

void PrintTo(const SettingsFault& fault, std::ostream* out) {
    *out << fault.name;
}

class UnusableSettingsTest : public EditorFixture,
                             public testing::WithParamInterface<SettingsFault> {};

// The settings file is written at start-up (when missing) and by Open ROM
// before the image is read; when that fails, the editor says so, starts with
// the settings it has and opens no image.
TEST_P(UnusableSettingsTest, StartsAndReportsButOpensNothing) {
    const QString options = SettingsFilePath(programDir.path());
    const QString romPath = writeRom(rom, QStringLiteral("roms/level.nes"));
    std::optional<ImmutableFlag> readOnly;
    if (GetParam().readOnlyFolder) {
        readOnly.emplace(programDir.path());
        if (!readOnly->isSet()) {
            GTEST_SKIP() << "the immutable attribute cannot be set here";
        }
    } else {
        ASSERT_TRUE(QDir().mkdir(options));
    }
    const QStringList entries = programDir.entries();
    const QString error = QString::fromLatin1(GetParam().error) + DisplayPath(options);

    MainWindow& w = window();
    EXPECT_EQ(prompts.errors, QStringList{error});
    EXPECT_EQ(w.windowTitle(), kApplicationTitle);
    EXPECT_TRUE(w.gridlinesShown());
    EXPECT_EQ(settings.colours(), LoadDefaultPalette());

    openRom(romPath);
    EXPECT_EQ(prompts.errors, QStringList({error, error}));
    EXPECT_FALSE(w.document().isOpen());
    EXPECT_TRUE(levelView().isHidden());
    EXPECT_FALSE(action("actSaveROM")->isEnabled());
    EXPECT_EQ(programDir.entries(), entries);
    EXPECT_EQ(QFileInfo(options).isDir(), !GetParam().readOnlyFolder);
    EXPECT_EQ(fileBytes(romPath), rom.bytes());
}

INSTANTIATE_TEST_SUITE_P(Settings, UnusableSettingsTest,
                         testing::Values(SettingsFault{"FileIsAFolder", false, "Cannot open file "},
                                         SettingsFault{"ReadOnlyFolder", true,
                                                       "Cannot create file "}),
                         [](const testing::TestParamInfo<SettingsFault>& param) {
                             return std::string(param.param.name);
                         });

class RefusedImageTest : public EditorFixture {};

// An image the description does not fit, or a description that changed or
// went away since the image on screen was opened: the open is refused and
// the editor stays on its image, its edits included, as if nothing had
// been tried; saving it afterwards writes just that image.
TEST_F(RefusedImageTest, TheOpenImageStaysWhole) {
    const QString description = DescriptionFilePath(programDir.path());
    const QString romPath = writeRom(rom, QStringLiteral("roms/level.nes"));
    openRom(romPath);
    MainWindow& w = window();
    RomDocument& document = w.document();
    document.pageForward();
    document.paintCells({QPoint(0, 0)}, 9);

    const QString fileName = document.fileName();
    const ByteArray bytes = document.bytes();
    const RomLayout layout = document.layout();
    const int phase = document.currentPhase();
    const LevelGrid grid = document.grid();
    const LevelPaletteBytes palettes = document.levelPalettes();
    const QImage sheet = *document.blockSheet();
    const QImage level = levelView().picture();
    const QImage picker = pickerView().picture();
    const QString caption = w.windowTitle();

    const auto withDescription = [&](const std::function<void(RomBuilder&)>& change) {
        RomBuilder changed = rom;
        change(changed);
        return changed.descriptionText();
    };
    RomBuilder tooShort = rom;
    tooShort.resize(0x40);
    const QString other = writeRom(rom, QStringLiteral("other/other.nes"));
    const struct {
        const char* name;
        QString image;
        std::optional<QString> descriptionText; // none: the file is gone
        const char* problem;                    // part of the message
    } cases[] = {
        {"DescriptionRemoved", other, std::nullopt, "[General] NumberOfLevels = 0"},
        {"MoreThan100Phases", other,
         withDescription([](RomBuilder& r) { r.layout().NumberOfLevels = 101; }),
         "[General] NumberOfLevels = 101"},
        {"NegativeOffset", other,
         withDescription([](RomBuilder& r) { r.layout().LevelOffsets[0] = -16; }),
         "[Level0] Offset"},
        {"ImageTooShort", writeRom(tooShort, QStringLiteral("other/short.nes")),
         rom.descriptionText(), "outside the image (64 bytes)"},
        {"ImageEmpty", writeRom(RomBuilder(0), QStringLiteral("other/empty.nes")),
         rom.descriptionText(), "not a ROM image: 0 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(description);
        if (c.descriptionText) {
            programDir.writeText(QStringLiteral("Data/WreckingCrewJUE.ini"), *c.descriptionText);
        }
        prompts.errors.clear();
        // Leaving the edited image asks first; the edit is kept unsaved.
        prompts.saveAnswers = {Prompts::Answer::No};
        openRom(c.image);
        ASSERT_EQ(prompts.errors.size(), 1);
        // "this ROM image", or "this file" when it is plainly none.
        EXPECT_TRUE(prompts.errors[0].startsWith(QStringLiteral("Brickyard cannot use this ")));
        EXPECT_TRUE(prompts.errors[0].contains(QStringLiteral(" with the description file ") +
                                               DisplayPath(description)))
            << prompts.errors[0].toStdString();
        EXPECT_TRUE(prompts.errors[0].contains(QLatin1String(c.problem)))
            << prompts.errors[0].toStdString();

        EXPECT_TRUE(document.isOpen());
        EXPECT_EQ(document.fileName(), fileName);
        EXPECT_EQ(document.bytes(), bytes);
        EXPECT_EQ(document.layout(), layout);
        EXPECT_EQ(document.currentPhase(), phase);
        EXPECT_EQ(document.grid(), grid);
        EXPECT_EQ(document.levelPalettes(), palettes);
        ASSERT_NE(document.blockSheet(), nullptr);
        EXPECT_EQ(*document.blockSheet(), sheet);
        EXPECT_TRUE(document.isModified());
        EXPECT_EQ(levelView().picture(), level);
        EXPECT_EQ(pickerView().picture(), picker);
        EXPECT_EQ(w.windowTitle(), caption);
    }

    prompts.errors.clear();
    trigger("actSaveROM");
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
    // The edit of phase 2, cell 0 (the high nibble of its first byte).
    ByteArray expected = rom.bytes();
    std::uint8_t& first = expected[static_cast<std::size_t>(rom.layout().LevelOffsets[1])];
    first = static_cast<std::uint8_t>(9 << 4 | (first & 0x0F));
    EXPECT_EQ(fileBytes(romPath), expected);
    EXPECT_EQ(fileBytes(other), rom.bytes());
}

} // namespace
} // namespace brickyard::fixtures
