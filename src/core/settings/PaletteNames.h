#pragma once

#include <QString>
#include <QStringList>

#include "core/graphics/NesColours.h"

namespace brickyard {

// What the Preferences dialog offers from the lines of pal.dat.
struct PaletteNames {
    // The list entries: one per ":" of every line, the text between that ":"
    // and the one before it (or the line's start), trimmed. A position here
    // is what PaletteIndex stores, so names match lines only when every line
    // holds exactly one ":".
    QStringList names;
    // One per line: the text after the line's last ":" (the whole line when
    // it has none), trimmed.
    QStringList descriptions;
};

// Empty when the list is absent.
PaletteNames SplitPaletteNames(const PaletteList& lines);

// How the list shows a palette file named in pal.dat: its name without
// folder and extension ("NES Classic" for "NES Classic.pal"), or the name
// as it stands when nothing is left.
QString FriendlyPaletteName(const QString& fileName);

// The description label's text: the heading, two CR LF, the description.
QString PaletteDescriptionText(const QString& description);

} // namespace brickyard
