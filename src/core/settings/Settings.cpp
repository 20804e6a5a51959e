#include "core/settings/Settings.h"

#include <algorithm>

#include <QFile>
#include <QFileInfo>

#include "core/Error.h"
#include "core/FileLimits.h"
#include "core/IntegerText.h"
#include "core/Text.h"
#include "core/emulator/EmulatorCommand.h"
#include "core/graphics/LevelRenderer.h"
#include "core/rom/IniFile.h"
#include "core/settings/ProgramFiles.h"

namespace brickyard {
namespace {

const QString kOptions = QStringLiteral("Options");
const QString kGeneral = QStringLiteral("General");
const QString kEditor = QStringLiteral("Editor");
const QString kRecentKey = QStringLiteral("RecentFile%1");

std::int32_t readInteger(const IniFile& ini, const QString& section, QStringView key,
                         std::int32_t fallback) {
    const auto text = ini.value(section, key);
    return text ? IntegerOr(*text, fallback) : fallback;
}

// An [Editor] key is in the file only while it differs from its default.
void putEditorValue(IniFile& ini, QStringView key, const QString& value, bool isDefault) {
    if (isDefault) {
        ini.removeValue(kEditor, key);
    } else {
        ini.setValue(kEditor, key, value);
    }
}

} // namespace

Settings::Settings(const QString& fileName, const QString& dataDir, const QString& userDataDir)
    : fileName_(fileName), dataDir_(dataDir),
      userDataDir_(userDataDir.isEmpty() ? QFileInfo(fileName).absolutePath() : userDataDir) {}

void Settings::setDefaults() {
    gridlineColour = kDefaultGridlineColour;
    enableGridlinesByDefault = true;
    lastRomLoaded.clear();
    paletteIndex = 0;
    zoom = kDefaultZoom;
    emulatorCommand.clear();
    recentFiles.clear();
    language.clear();
    restorePoints = {};
    recoverySeconds = kDefaultRecoverySeconds;
    applyPaletteSetting();
}

void Settings::load() {
    const IniFile ini = IniFile::Load(fileName_, kMaxSettingsBytes);
    gridlineColour = static_cast<std::uint8_t>(
        readInteger(ini, kOptions, u"GridlineColour", kDefaultGridlineColour) & 0xFF);
    enableGridlinesByDefault = readInteger(ini, kOptions, u"EnableGridlinesDef", 1) != 0;
    lastRomLoaded = ini.value(kGeneral, u"LastROMLoaded").value_or(QString());
    paletteIndex = readInteger(ini, kOptions, u"Palette", 0);
    zoom = std::clamp(readInteger(ini, kEditor, u"Zoom", kDefaultZoom), kMinZoom, kMaxZoom);
    emulatorCommand = ini.value(kEditor, u"EmulatorCommand").value_or(QString());
    language = ini.value(kEditor, u"Language").value_or(QString());
    restorePoints.maxPoints =
        std::clamp(readInteger(ini, kEditor, u"RestorePoints", RestorePointLimits::kDefaultPoints),
                   1, kMaxRestorePointsEver);
    restorePoints.maxBytes = std::clamp<qint64>(readInteger(ini, kEditor, u"RestorePointMiB",
                                                            RestorePointLimits::kDefaultMebibytes),
                                                1, 4096) *
                             kMebibyte;
    recoverySeconds =
        std::clamp(readInteger(ini, kEditor, u"RecoverySeconds", kDefaultRecoverySeconds), 1,
                   kMaxRecoverySeconds);
    recentFiles.clear();
    for (int i = 1; i <= kMaxRecentFiles; ++i) {
        const auto path = ini.value(kEditor, kRecentKey.arg(i));
        if (path && !path->isEmpty() && !recentFiles.contains(*path)) {
            recentFiles.append(*path);
        }
    }
    applyPaletteSetting();
}

void Settings::loadOrCreate() {
    if (QFile::exists(fileName_)) {
        load();
    } else {
        setDefaults();
        save();
    }
}

void Settings::save() const {
    IniFile ini = IniFile::Load(fileName_, kMaxSettingsBytes);
    ini.setValue(kOptions, u"GridlineColour", QString::number(gridlineColour));
    ini.setValue(kOptions, u"EnableGridlinesDef", enableGridlinesByDefault ? u"1"_qs : u"0"_qs);
    ini.setValue(kGeneral, u"LastROMLoaded", lastRomLoaded);
    ini.setValue(kOptions, u"Palette", QString::number(paletteIndex));
    putEditorValue(ini, u"Zoom", QString::number(zoom), zoom == kDefaultZoom);
    putEditorValue(ini, u"EmulatorCommand", emulatorCommand, emulatorCommand.isEmpty());
    putEditorValue(ini, u"Language", language, language.isEmpty());
    putEditorValue(ini, u"RestorePoints", QString::number(restorePoints.maxPoints),
                   restorePoints.maxPoints == RestorePointLimits::kDefaultPoints);
    const qint64 mebibytes = restorePoints.maxBytes / kMebibyte;
    putEditorValue(ini, u"RestorePointMiB", QString::number(mebibytes),
                   mebibytes == RestorePointLimits::kDefaultMebibytes);
    putEditorValue(ini, u"RecoverySeconds", QString::number(recoverySeconds),
                   recoverySeconds == kDefaultRecoverySeconds);
    for (int i = 1; i <= kMaxRecentFiles; ++i) {
        const QString path = recentFiles.value(i - 1);
        putEditorValue(ini, kRecentKey.arg(i), path, path.isEmpty());
    }
    ini.save(fileName_);
}

QString Settings::effectiveEmulatorCommand() const {
    return emulatorCommand.isEmpty() ? kDefaultEmulatorCommand : emulatorCommand;
}

void Settings::setEmulatorCommand(const QString& command) {
    emulatorCommand = command == kDefaultEmulatorCommand ? QString() : command;
}

QString Settings::StoredLanguage(const QString& fileName) {
    try {
        return IniFile::Load(fileName, kMaxSettingsBytes)
            .value(kEditor, u"Language")
            .value_or(QString());
    } catch (const Error&) {
        return {};
    }
}

void Settings::reloadPaletteList() {
    paletteList = LoadPaletteList(PaletteListPath(dataDir_));
}

void Settings::applyPaletteSetting() {
    if (!paletteList) {
        reloadPaletteList();
    }
    QString name;
    if (paletteList && paletteIndex >= 0 && paletteIndex < paletteList->size()) {
        // The name runs to the first colon, or is the whole line.
        name = paletteList->at(paletteIndex).section(u':', 0, 0);
    }
    paletteFileName = PaletteFilePath(dataDir_, name);
    loadPaletteFile();
}

void Settings::choosePalette(int index, const QString& name) {
    paletteFileName = PaletteFilePath(dataDir_, name);
    paletteIndex = index;
    loadPaletteFile();
}

void Settings::loadPaletteFile() {
    colours = LoadPaletteFile(paletteList, paletteFileName);
}

void Settings::addRecentFile(const QString& path) {
    recentFiles.removeAll(path);
    recentFiles.prepend(path);
    while (recentFiles.size() > kMaxRecentFiles) {
        recentFiles.removeLast();
    }
}

} // namespace brickyard
