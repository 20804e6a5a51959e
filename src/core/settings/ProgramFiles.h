#pragma once

#include <QString>

namespace brickyard {

// The files the program finds by itself, under the program folder (the
// folder of the running executable; tests pass a temporary folder).
inline QString DescriptionFilePath(const QString& programDir) {
    return programDir + QStringLiteral("/Data/WreckingCrewJUE.ini");
}
inline QString PalettesFolder(const QString& programDir) {
    return programDir + QStringLiteral("/Palettes/");
}
inline QString PaletteListPath(const QString& programDir) {
    return PalettesFolder(programDir) + QStringLiteral("pal.dat");
}
inline QString SettingsFilePath(const QString& programDir) {
    return programDir + QStringLiteral("/options.ini");
}

} // namespace brickyard
