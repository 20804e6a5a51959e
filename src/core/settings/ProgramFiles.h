#pragma once

#include <QString>
#include <QStringView>

#include "core/Text.h"
#include "core/files/JournalFolders.h"

namespace brickyard {

// Where the program's files lie. The data (Data/, Palettes/, demo.nes,
// README.md) comes with the program: beside the executable in a portable
// folder such as the build folder, or in share/brickyard of the prefix it
// was installed to.

// The folder that holds the data, for the folder of the running executable:
// the program folder itself when Data/ is there, else ../share/brickyard from
// it when that folder exists (an installed program), else the program folder.
QString DataFolder(const QString& programDir);

// The files found under the data folder (tests pass a temporary folder).
inline QString DescriptionFilePath(const QString& dataDir) {
    return dataDir + QStringLiteral("/Data/WreckingCrewJUE.ini");
}
inline QString PalettesFolder(const QString& dataDir) {
    return dataDir + QStringLiteral("/Palettes/");
}
inline QString PaletteListPath(const QString& dataDir) {
    return PalettesFolder(dataDir) + QStringLiteral("pal.dat");
}
// The palette file a name of the palette list stands for: the name is a plain
// file name in the Palettes folder, trimmed at its end. A name that would
// lead elsewhere (one holding "/" or "\\", or "." or "..") names no file, as
// an empty one does: both give the folder itself, which holds no colours.
inline QString PaletteFilePath(const QString& dataDir, QStringView name) {
    const QStringView trimmed = TrimBlanks(name);
    const bool plain =
        !trimmed.contains(u'/') && !trimmed.contains(u'\\') && trimmed != u"." && trimmed != u"..";
    QString path = PalettesFolder(dataDir);
    if (plain) {
        path += name;
    }
    return TrimBlanks(path).toString();
}

// The demo image that comes with the program. It may be read-only once
// installed, so the editor opens a copy of it (DemoCopyPath).
inline QString ShippedDemoPath(const QString& dataDir) {
    return dataDir + QStringLiteral("/demo.nes");
}
// The user's own copy of the demo: Brickyard/demo.nes in their documents
// folder.
inline QString DemoCopyPath(const QString& documentsFolder) {
    return documentsFolder + QStringLiteral("/Brickyard/demo.nes");
}
// Makes the user's copy of the demo once: an existing copy keeps the user's
// changes. Returns the copy's path; throws Error when the shipped demo cannot
// be read or the copy cannot be written.
QString EnsureDemoCopy(const QString& dataDir, const QString& documentsFolder);

// options.ini beside the program.
inline QString SettingsFilePath(const QString& programDir) {
    return programDir + QStringLiteral("/options.ini");
}

// The user's own settings folder: brickyard in the platform's config folder
// (~/.config/brickyard on Linux, or $XDG_CONFIG_HOME/brickyard).
QString UserSettingsFolder();

// The settings file the program uses: options.ini beside the program when
// that is a portable folder (its data beside it, not installed) the user
// can write to, as it always was; otherwise options.ini in
// UserSettingsFolder(), which is created here so that the first save can
// write into it.
QString SettingsFileLocation(const QString& programDir);

// The environment variable that, when set, names the folder for restore
// points, recovery data and write journals instead (scripts and tests keep
// them apart).
inline constexpr char kUserDataFolderVariable[] = "BRICKYARD_USER_DATA_DIR";

// The folder for restore points, recovery data and write journals
// (core/files/WriteJournal.h): the one the environment names; else the program
// folder when that is a portable folder the user can write to, as for the
// settings; else DefaultUserDataFolder(). Made when first written. An empty
// programDir (no program) is not a portable folder.
QString UserDataFolder(const QString& programDir);
// brickyard in the platform's data folder (~/.local/share/brickyard on
// Linux).
QString DefaultUserDataFolder();

// Makes the folder `name` of the user data folder (Recovery), which holds
// copies of the user's images, private to the user (MakePrivateSubfolder in
// core/files/PrivateFolder.h: 0700 when made, and taken back from others
// when it exists). The user data folder itself is made private when this
// makes it, or when it is the default one; a folder the environment names,
// or a portable program folder, keeps the mode the user gave it. False
// (errno says why) when it cannot be made.
bool MakeUserDataSubfolder(const QString& userDataFolder, const QString& name);

// The folders of the write journals for the program in programDir: its user
// data folder and the default one, which each program's main hands down
// once (SetJournalFolders in core/files/JournalFolders.h).
JournalFolders JournalFoldersFor(const QString& programDir);

} // namespace brickyard
