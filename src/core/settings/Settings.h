#pragma once

#include <cstdint>

#include <QString>
#include <QStringList>

#include "core/graphics/NesColours.h"
#include "core/history/RestorePointStore.h"

namespace brickyard {

// The user's settings, carried between runs in options.ini, and the palette
// they select. One object, owned by the application and passed by reference
// to whoever reads or changes it. It knows its file and the folder of the
// palettes.
class Settings {
public:
    // The editor's own keys live in [Editor] and are written only when they
    // differ from these, so the file written at first start is only the
    // original four keys.
    static constexpr int kDefaultZoom = 2;
    static constexpr int kMinZoom = 1;
    static constexpr int kMaxZoom = 6;
    static constexpr int kMaxRecentFiles = 8;
    static constexpr int kDefaultRecoverySeconds = 20;
    static constexpr int kMaxRecoverySeconds = 3600;

    // fileName: the settings file; dataDir: the folder that holds Palettes/;
    // userDataDir: where restore points and recovery data go (empty: the
    // settings file's folder).
    Settings(const QString& fileName, const QString& dataDir, const QString& userDataDir = {});

    const QString& fileName() const { return fileName_; }
    const QString& dataDir() const { return dataDir_; }
    const QString& userDataDir() const { return userDataDir_; }
    // Where restore points go and how many are kept.
    RestorePointSettings restorePointSettings() const { return {userDataDir_, restorePoints}; }

    // Values before start-up applies the file or the defaults.
    std::uint8_t gridlineColour = 0;
    bool enableGridlinesByDefault = true;
    std::int32_t paletteIndex = 0;
    QString lastRomLoaded;
    int zoom = kDefaultZoom;
    // Empty: the default command; read it through effectiveEmulatorCommand.
    QString emulatorCommand;
    // Most recent first.
    QStringList recentFiles;
    // The language of the editor's texts, as a locale name ("ja", "de"); empty:
    // the system's. Applied at the next start.
    QString language;
    // [Editor] RestorePoints and RestorePointMiB.
    RestorePointLimits restorePoints;
    // [Editor] RecoverySeconds: how soon after a change recovery data is
    // written.
    int recoverySeconds = kDefaultRecoverySeconds;

    // Derived: full path of the palette file in use; never stored.
    QString paletteFileName;
    // The lines of Palettes/pal.dat, or nothing.
    PaletteList paletteList;
    NESColourTable colours = LoadDefaultPalette();

    // The defaults, then the palette setting applied. Writes nothing.
    void setDefaults();
    // Reads the file (each key falling back to its default), then applies
    // the palette setting. Throws Error when the file exists but cannot be
    // read; the values set so far stay.
    void load();
    // What start-up does: loads the file, or when there is none, takes the
    // defaults and writes them. Throws Error as load and save do.
    void loadOrCreate();
    // Writes the settings into the file, keeping everything else it holds.
    // Throws Error when the file cannot be read or replaced; the file is
    // then left as it was.
    void save() const;
    // The command Play runs: the default where the setting is empty.
    QString effectiveEmulatorCommand() const;
    // Takes a command as the user gave it: the default one is kept as empty,
    // so that a later default applies.
    void setEmulatorCommand(const QString& command);

    // Reads pal.dat afresh (nothing when it is missing or unreadable).
    void reloadPaletteList();
    // Resolves paletteIndex through the palette list into paletteFileName and
    // loads that palette (the built-in one when there is none).
    void applyPaletteSetting();
    // The palette the user chose in the list: entry `index`, named `name`.
    void choosePalette(int index, const QString& name);
    // colours from paletteFileName (built-in without a list or file).
    void loadPaletteFile();

    // The language the settings file names, read before anything else so
    // that the texts are translated from the start; empty when it names none
    // or cannot be read (start-up then reports the file as usual).
    static QString StoredLanguage(const QString& fileName);

    // Puts the image first in the recent list (once), keeping at most
    // kMaxRecentFiles.
    void addRecentFile(const QString& path);

private:
    QString fileName_;
    QString dataDir_;
    QString userDataDir_;
};

} // namespace brickyard
