#include "core/settings/Settings.h"

#include "core/IntegerText.h"
#include "core/Text.h"
#include "core/rom/IniFile.h"
#include "core/settings/ProgramFiles.h"

namespace brickyard {
namespace {

const QString kOptions = QStringLiteral("Options");
const QString kGeneral = QStringLiteral("General");

constexpr std::uint8_t kDefaultGridlineColour = 4;

std::int32_t readInteger(const IniFile& ini, const QString& section, QStringView key,
                         std::int32_t fallback) {
    const auto text = ini.value(section, key);
    return text ? IntegerOr(*text, fallback) : fallback;
}

} // namespace

void Settings::SetDefaultOptions(const QString& programDir) {
    GridlineColour = kDefaultGridlineColour;
    EnableGridlinesDef = true;
    LastROMLoaded.clear();
    PaletteIndex = 0;
    ApplyPaletteSetting(programDir);
}

void Settings::LoadOptions(const QString& fileName, const QString& programDir) {
    const IniFile ini = IniFile::Load(fileName);
    GridlineColour = static_cast<std::uint8_t>(
        readInteger(ini, kOptions, u"GridlineColour", kDefaultGridlineColour) & 0xFF);
    EnableGridlinesDef = readInteger(ini, kOptions, u"EnableGridlinesDef", 1) != 0;
    LastROMLoaded = ini.value(kGeneral, u"LastROMLoaded").value_or(QString());
    PaletteIndex = readInteger(ini, kOptions, u"Palette", 0);
    ApplyPaletteSetting(programDir);
}

void Settings::SaveOptions(const QString& fileName) const {
    IniFile ini = IniFile::Load(fileName);
    ini.setValue(kOptions, u"GridlineColour", QString::number(GridlineColour));
    ini.setValue(kOptions, u"EnableGridlinesDef", EnableGridlinesDef ? u"1"_qs : u"0"_qs);
    ini.setValue(kGeneral, u"LastROMLoaded", LastROMLoaded);
    ini.setValue(kOptions, u"Palette", QString::number(PaletteIndex));
    ini.save(fileName);
}

void Settings::ApplyPaletteSetting(const QString& programDir) {
    if (!PaletteList) {
        PaletteList = LoadPaletteList(PaletteListPath(programDir));
    }
    QString path = PalettesFolder(programDir);
    if (PaletteList && PaletteIndex >= 0 && PaletteIndex < PaletteList->size()) {
        // The name runs to the first colon, or is the whole line.
        path += PaletteList->at(PaletteIndex).section(u':', 0, 0);
    }
    PaletteFileName = TrimBlanks(path).toString();
    LoadPaletteFile();
}

void Settings::LoadPaletteFile() {
    NESColours = brickyard::LoadPaletteFile(PaletteList, PaletteFileName);
}

} // namespace brickyard
