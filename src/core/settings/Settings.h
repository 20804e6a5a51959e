#pragma once

#include <cstdint>

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include "core/graphics/NesColours.h"
#include "core/settings/DescriptionMemory.h"
#include "core/settings/RestorePointLimits.h"

namespace brickyard {

// The user's settings, carried between runs in options.ini, and the palette
// they select. One object, owned by the application and passed by reference
// to whoever reads or changes it. It knows its file and the folder of the
// palettes. Every setting says when it changes, so that whoever shows it
// follows without comparing values; writing the file is a separate step
// (save), taken when the user commits to a choice.
class Settings : public QObject {
    Q_OBJECT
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
    static constexpr int kMaxDescribedImages = DescriptionMemory::kMaxImages;

    // fileName: the settings file; dataDir: the folder that holds Palettes/;
    // userDataDir: where restore points and recovery data go (empty: the
    // settings file's folder).
    Settings(const QString& fileName, const QString& dataDir, const QString& userDataDir = {});

    const QString& fileName() const { return fileName_; }
    const QString& dataDir() const { return dataDir_; }
    const QString& userDataDir() const { return userDataDir_; }
    // Where restore points go and how many are kept.
    RestorePointSettings restorePointSettings() const { return {userDataDir_, restorePoints_}; }

    std::uint8_t gridlineColour() const { return gridlineColour_; }
    void setGridlineColour(std::uint8_t colour);
    bool enableGridlinesByDefault() const { return enableGridlinesByDefault_; }
    void setEnableGridlinesByDefault(bool enable);
    std::int32_t paletteIndex() const { return paletteIndex_; }
    // The palette entry, resolved through the list by applyPaletteSetting.
    void setPaletteIndex(std::int32_t index);
    const QString& lastRomLoaded() const { return lastRomLoaded_; }
    void setLastRomLoaded(const QString& path);
    // The views' scale; kept within kMinZoom..kMaxZoom.
    int zoom() const { return zoom_; }
    void setZoom(int zoom);
    // Empty: the default command; read it through effectiveEmulatorCommand.
    const QString& emulatorCommand() const { return emulatorCommand_; }
    // Takes a command as the user gave it: the default one is kept as empty,
    // so that a later default applies.
    void setEmulatorCommand(const QString& command);
    // The command Play runs: the default where the setting is empty.
    QString effectiveEmulatorCommand() const;
    // Most recent first.
    const QStringList& recentFiles() const { return recentFiles_; }
    // Puts the image first in the recent list (once), keeping at most
    // kMaxRecentFiles.
    void addRecentFile(const QString& path);
    void clearRecentFiles();
    void setRecentFiles(const QStringList& paths);
    // The language of the editor's texts, as a locale name ("ja", "de"); empty:
    // the system's. Applied at the next start.
    const QString& language() const { return language_; }
    void setLanguage(const QString& language);
    // [Editor] RestorePoints and RestorePointMiB.
    const RestorePointLimits& restorePointLimits() const { return restorePoints_; }
    void setRestorePointLimits(const RestorePointLimits& limits);
    // [Editor] RecoverySeconds: how soon after a change recovery data is
    // written.
    int recoverySeconds() const { return recoverySeconds_; }
    void setRecoverySeconds(int seconds);

    // The description chosen for the image (by its absolute path), empty when
    // none; an empty description forgets the image (DescriptionMemory).
    QString descriptionFor(const QString& image) const {
        return descriptions_.descriptionFor(image);
    }
    void setDescriptionFor(const QString& image, const QString& description);
    // [Shortcuts]: the keys the user gave commands in place of their
    // defaults, by the command's name, as portable key text (empty: no key).
    const QMap<QString, QString>& shortcuts() const { return shortcuts_; }
    void setShortcuts(const QMap<QString, QString>& shortcuts);

    // Derived: full path of the palette file in use; never stored.
    const QString& paletteFileName() const { return paletteFileName_; }
    // The lines of Palettes/pal.dat, or nothing.
    const PaletteList& paletteList() const { return paletteList_; }
    const NESColourTable& colours() const { return colours_; }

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

signals:
    void gridlineColourChanged(std::uint8_t colour);
    void enableGridlinesByDefaultChanged(bool enable);
    void paletteIndexChanged(std::int32_t index);
    void lastRomLoadedChanged(const QString& path);
    void zoomChanged(int zoom);
    void emulatorCommandChanged(const QString& command);
    void recentFilesChanged();
    void languageChanged(const QString& language);
    void restorePointLimitsChanged();
    void recoverySecondsChanged(int seconds);
    void descriptionsChanged();
    void shortcutsChanged();
    // The palette's colours are others now (another file chosen, or the
    // file read afresh).
    void coloursChanged();

private:
    QString fileName_;
    QString dataDir_;
    QString userDataDir_;

    std::uint8_t gridlineColour_ = 0;
    bool enableGridlinesByDefault_ = true;
    std::int32_t paletteIndex_ = 0;
    QString lastRomLoaded_;
    int zoom_ = kDefaultZoom;
    QString emulatorCommand_;
    QStringList recentFiles_;
    QString language_;
    RestorePointLimits restorePoints_;
    int recoverySeconds_ = kDefaultRecoverySeconds;
    DescriptionMemory descriptions_;
    QMap<QString, QString> shortcuts_;

    QString paletteFileName_;
    PaletteList paletteList_;
    NESColourTable colours_ = LoadDefaultPalette();
};

} // namespace brickyard
