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

// How the list shows a palette: a palette that ships with the program by its
// name in the editor's language ("Greyscale" for greyscale.pal), any other
// as FriendlyPaletteName. Only the display changes: the settings keep the
// entry's place in pal.dat.
QString PaletteDisplayName(const QString& fileName);

// A palette's description as pal.dat gives it, in the editor's language
// where it is the shipped palette's own text; a description the user wrote
// shows as written.
QString PaletteDisplayDescription(const QString& fileName, const QString& description);

// The description label's text: the heading, two CR LF, the description.
QString PaletteDescriptionText(const QString& description);

} // namespace brickyard
