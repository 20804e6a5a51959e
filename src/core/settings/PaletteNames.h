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

// The description label's text: the heading, two CR LF, the description.
QString PaletteDescriptionText(const QString& description);

} // namespace brickyard
