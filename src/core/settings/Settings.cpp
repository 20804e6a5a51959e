/*
 * Holds the user's settings in memory, moves them to and from an INI file, and keeps the palette
 * colours that follow from them. Nearly every change passes through Assign, which stores a value
 * and emits its signal only when it differs, so loading a file announces just what changed.
 * Setters never write the file; save does, merging into what the file already holds. The palette
 * index is only a number until applyPaletteSetting resolves it to a file and loads the colours, so
 * load and setDefaults do that last.
 */
#include "core/settings/Settings.h"

#include <algorithm>
#include <utility>

#include <QFile>
#include <QFileInfo>

#include "core/Error.h"
#include "core/IntegerText.h"
#include "core/Text.h"
#include "core/emulator/EmulatorCommand.h"
#include "core/files/FileLimits.h"
#include "core/graphics/LevelRenderer.h"
#include "core/rom/IniFile.h"
#include "core/settings/ProgramFiles.h"

namespace brickyard {
namespace {

const QString kOptions = QStringLiteral("Options");
const QString kGeneral = QStringLiteral("General");
const QString kEditor = QStringLiteral("Editor");
const QString kShortcuts = QStringLiteral("Shortcuts");
const QString kRecentKey = QStringLiteral("RecentFile%1");

std::int32_t readInteger(const IniFile& ini, const QString& section, QStringView key,
                         std::int32_t fallback) {
    // A missing key gives the fallback at once; text that is present goes through IntegerOr with
    // the same fallback.
    const auto text = ini.value(section, key);
    return text ? IntegerOr(*text, fallback) : fallback;
}

// An [Editor] key is in the file only while it differs from its default.
void putEditorValue(IniFile& ini, QStringView key, const QString& value, bool isDefault) {
    if (isDefault) {
        // Skipping the write would not do: save starts from the file's present content, so an old
        // value would survive there and come back at the next load.
        ini.removeValue(kEditor, key);
    } else {
        ini.setValue(kEditor, key, value);
    }
}

// Changes a setting and says so, only when its value is another.
template <typename T, typename Announce> void Assign(T& setting, T value, Announce announce) {
    if (setting == value) {
        return;
    }
    // Stored before the announcement, so a slot that calls the getter sees the new value, and one
    // that sets the same value again ends at the test above.
    setting = std::move(value);
    announce(setting);
}

} // namespace

Settings::Settings(const QString& fileName, const QString& dataDir, const QString& userDataDir)
    : fileName_(fileName), dataDir_(dataDir),
      userDataDir_(userDataDir.isEmpty() ? QFileInfo(fileName).absolutePath() : userDataDir) {}

void Settings::setGridlineColour(std::uint8_t colour) {
    Assign(gridlineColour_, colour, [this](std::uint8_t now) { emit gridlineColourChanged(now); });
}

void Settings::setEnableGridlinesByDefault(bool enable) {
    Assign(enableGridlinesByDefault_, enable,
           [this](bool now) { emit enableGridlinesByDefaultChanged(now); });
}

void Settings::setPaletteIndex(std::int32_t index) {
    Assign(paletteIndex_, index, [this](std::int32_t now) { emit paletteIndexChanged(now); });
}

void Settings::setLastRomLoaded(const QString& path) {
    Assign(lastRomLoaded_, path, [this](const QString& now) { emit lastRomLoadedChanged(now); });
}

void Settings::setZoom(int zoom) {
    // Clamped before the comparison: asking for 9 while the zoom is already 6 changes nothing and
    // emits nothing.
    Assign(zoom_, std::clamp(zoom, kMinZoom, kMaxZoom), [this](int now) { emit zoomChanged(now); });
}

void Settings::setLanguage(const QString& language) {
    Assign(language_, language, [this](const QString& now) { emit languageChanged(now); });
}

void Settings::setRestorePointLimits(const RestorePointLimits& limits) {
    // Compared field by field, so that equal limits emit nothing. The values are taken as given
    // here; load does the clamping for those from the file.
    if (limits.maxPoints == restorePoints_.maxPoints &&
        limits.maxBytes == restorePoints_.maxBytes) {
        return;
    }
    restorePoints_ = limits;
    emit restorePointLimitsChanged();
}

void Settings::setRecoverySeconds(int seconds) {
    // Zero or a negative number becomes 1 second.
    Assign(recoverySeconds_, std::clamp(seconds, 1, kMaxRecoverySeconds),
           [this](int now) { emit recoverySecondsChanged(now); });
}

void Settings::setDescriptionFor(const QString& image, const QString& description) {
    if (descriptions_.remember(image, description)) {
        emit descriptionsChanged();
    }
}

void Settings::addRecentFile(const QString& path) {
    // Works on a copy, because setRecentFiles compares the new list with recentFiles_ to decide
    // whether to signal. With a, b, c in the list, adding c gives c, a, b.
    QStringList files = recentFiles_;
    files.removeAll(path);
    files.prepend(path);
    setRecentFiles(files);
}

void Settings::clearRecentFiles() {
    setRecentFiles({});
}

void Settings::setRecentFiles(const QStringList& paths) {
    // Entries past the eighth are dropped from the end, the oldest when the list is in its usual
    // order.
    Assign(recentFiles_, paths.mid(0, kMaxRecentFiles),
           [this](const QStringList&) { emit recentFilesChanged(); });
}

void Settings::setShortcuts(const QMap<QString, QString>& shortcuts) {
    Assign(shortcuts_, shortcuts,
           [this](const QMap<QString, QString>&) { emit shortcutsChanged(); });
}

void Settings::setDefaults() {
    setGridlineColour(kDefaultGridlineColour);
    setEnableGridlinesByDefault(true);
    setLastRomLoaded(QString());
    setPaletteIndex(0);
    setZoom(kDefaultZoom);
    setEmulatorCommand(QString());
    clearRecentFiles();
    setLanguage(QString());
    setRestorePointLimits({});
    setRecoverySeconds(kDefaultRecoverySeconds);
    setShortcuts({});
    // Has to follow setPaletteIndex, which stores the number but loads no colours.
    applyPaletteSetting();
}

void Settings::load() {
    // Read before any setter runs, so when this throws every setting still has its earlier value.
    const IniFile ini = IniFile::Load(fileName_, kMaxSettingsBytes);
    // Only the low byte is kept: 300 becomes 44, and -1 becomes 255.
    setGridlineColour(static_cast<std::uint8_t>(
        readInteger(ini, kOptions, u"GridlineColour", kDefaultGridlineColour) & 0xFF));
    setEnableGridlinesByDefault(readInteger(ini, kOptions, u"EnableGridlinesDef", 1) != 0);
    setLastRomLoaded(ini.value(kGeneral, u"LastROMLoaded").value_or(QString()));
    setPaletteIndex(readInteger(ini, kOptions, u"Palette", 0));
    setZoom(readInteger(ini, kEditor, u"Zoom", kDefaultZoom));
    // Assigned directly, not through setEmulatorCommand, which would turn a default command
    // spelled out in the file into an empty setting, and the next save would then remove the key.
    Assign(emulatorCommand_, ini.value(kEditor, u"EmulatorCommand").value_or(QString()),
           [this](const QString& now) { emit emulatorCommandChanged(now); });
    setLanguage(ini.value(kEditor, u"Language").value_or(QString()));
    RestorePointLimits limits;
    limits.maxPoints =
        std::clamp(readInteger(ini, kEditor, u"RestorePoints", RestorePointLimits::kDefaultPoints),
                   1, kMaxRestorePointsEver);
    // Clamped in MiB first, then multiplied as qint64: the upper end, 4096 MiB, is more bytes than
    // a 32-bit integer holds.
    limits.maxBytes = std::clamp<qint64>(readInteger(ini, kEditor, u"RestorePointMiB",
                                                     RestorePointLimits::kDefaultMebibytes),
                                         1, 4096) *
                      kMebibyte;
    setRestorePointLimits(limits);
    setRecoverySeconds(readInteger(ini, kEditor, u"RecoverySeconds", kDefaultRecoverySeconds));
    QStringList recent;
    for (int i = 1; i <= kMaxRecentFiles; ++i) {
        const auto path = ini.value(kEditor, kRecentKey.arg(i));
        // Gaps close up and a repeated path keeps its first place: with only RecentFile1 and
        // RecentFile3 set, the list has two entries, which the next save writes as 1 and 2.
        if (path && !path->isEmpty() && !recent.contains(*path)) {
            recent.append(*path);
        }
    }
    setRecentFiles(recent);
    // Filled apart from descriptions_, so the whole memory is compared once and at most one signal
    // goes out.
    DescriptionMemory descriptions;
    descriptions.read(ini, kEditor);
    Assign(descriptions_, std::move(descriptions),
           [this](const DescriptionMemory&) { emit descriptionsChanged(); });
    QMap<QString, QString> shortcuts;
    for (const QString& name : ini.keys(kShortcuts)) {
        // An empty value is kept as an entry, since it means a command without a key, not a
        // command with its default.
        shortcuts.insert(name, ini.value(kShortcuts, name).value_or(QString()));
    }
    setShortcuts(shortcuts);
    applyPaletteSetting();
}

void Settings::loadOrCreate() {
    // Defaults are written only when there is no file. One that exists but cannot be read makes
    // load throw, and is not overwritten here.
    if (QFile::exists(fileName_)) {
        load();
    } else {
        setDefaults();
        save();
    }
}

void Settings::save() const {
    // Starts from the file's current content, so keys and sections that are not set below survive.
    // All edits go to this object; the file changes only at the last line.
    IniFile ini = IniFile::Load(fileName_, kMaxSettingsBytes);
    ini.setValue(kOptions, u"GridlineColour", QString::number(gridlineColour_));
    ini.setValue(kOptions, u"EnableGridlinesDef", enableGridlinesByDefault_ ? u"1"_qs : u"0"_qs);
    ini.setValue(kGeneral, u"LastROMLoaded", lastRomLoaded_);
    ini.setValue(kOptions, u"Palette", QString::number(paletteIndex_));
    putEditorValue(ini, u"Zoom", QString::number(zoom_), zoom_ == kDefaultZoom);
    putEditorValue(ini, u"EmulatorCommand", emulatorCommand_, emulatorCommand_.isEmpty());
    putEditorValue(ini, u"Language", language_, language_.isEmpty());
    putEditorValue(ini, u"RestorePoints", QString::number(restorePoints_.maxPoints),
                   restorePoints_.maxPoints == RestorePointLimits::kDefaultPoints);
    // Whole MiB only: a limit of 1.5 MiB is written as 1.
    const qint64 mebibytes = restorePoints_.maxBytes / kMebibyte;
    putEditorValue(ini, u"RestorePointMiB", QString::number(mebibytes),
                   mebibytes == RestorePointLimits::kDefaultMebibytes);
    putEditorValue(ini, u"RecoverySeconds", QString::number(recoverySeconds_),
                   recoverySeconds_ == kDefaultRecoverySeconds);
    for (int i = 1; i <= kMaxRecentFiles; ++i) {
        // Past the end of the list value() gives an empty string, so with three recent files the
        // keys 4 to 8 are removed.
        const QString path = recentFiles_.value(i - 1);
        putEditorValue(ini, kRecentKey.arg(i), path, path.isEmpty());
    }
    descriptions_.write(ini, kEditor);
    // Written whole: a key given back to its command leaves the file.
    for (const QString& name : ini.keys(kShortcuts)) {
        ini.removeValue(kShortcuts, name);
    }
    for (auto entry = shortcuts_.cbegin(); entry != shortcuts_.cend(); ++entry) {
        ini.setValue(kShortcuts, entry.key(), entry.value());
    }
    ini.save(fileName_);
}

QString Settings::effectiveEmulatorCommand() const {
    return emulatorCommand_.isEmpty() ? kDefaultEmulatorCommand : emulatorCommand_;
}

void Settings::setEmulatorCommand(const QString& command) {
    // The default command is stored as empty, so giving it while the setting is already empty
    // emits nothing.
    Assign(emulatorCommand_, command == kDefaultEmulatorCommand ? QString() : command,
           [this](const QString& now) { emit emulatorCommandChanged(now); });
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
    // Replaces the lines only; the file name and colours stay as they are until
    // applyPaletteSetting or loadPaletteFile runs.
    paletteList_ = LoadPaletteList(PaletteListPath(dataDir_));
}

void Settings::applyPaletteSetting() {
    // A list already read is used again, so a changed pal.dat is noticed only after
    // reloadPaletteList. While there is no list, each call tries to read it.
    if (!paletteList_) {
        reloadPaletteList();
    }
    // Stays empty when there is no list or the index lies outside it. PaletteFilePath then gives
    // the folder itself, and the built-in colours are loaded.
    QString name;
    if (paletteList_ && paletteIndex_ >= 0 && paletteIndex_ < paletteList_->size()) {
        // The name runs to the first colon, or is the whole line.
        name = paletteList_->at(paletteIndex_).section(u':', 0, 0);
    }
    paletteFileName_ = PaletteFilePath(dataDir_, name);
    loadPaletteFile();
}

void Settings::choosePalette(int index, const QString& name) {
    // Set before the index, so a slot on paletteIndexChanged already sees the new file name; the
    // colours are still the old ones at that moment. The name is used as given, without looking
    // the index up in the list.
    paletteFileName_ = PaletteFilePath(dataDir_, name);
    setPaletteIndex(index);
    loadPaletteFile();
}

void Settings::loadPaletteFile() {
    // Compares the colours, not the file names: switching to a file with the same colours emits
    // nothing, while reading the same file again after an edit does.
    Assign(colours_, LoadPaletteFile(paletteList_, paletteFileName_),
           [this](const NESColourTable&) { emit coloursChanged(); });
}

} // namespace brickyard
