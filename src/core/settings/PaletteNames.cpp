/*
 * Turns the lines of pal.dat into list entries and descriptions, and shows the shipped palettes
 * with translated texts. SplitPaletteNames cuts the raw lines; the display functions each work on
 * one entry, look its file name up in a constant table and fall back to the given text when
 * nothing matches. No state is kept between calls, so a translation is looked up afresh each time.
 */
#include "core/settings/PaletteNames.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "core/Text.h"

namespace brickyard {
namespace {

// The palettes that ship in Palettes/, with their names and pal.dat's
// descriptions as texts to translate.
struct ShippedPalette {
    const char* fileName;
    const char* name;
    // Also the text PaletteDisplayDescription compares with, so it has to match the description in
    // pal.dat exactly for a translation to show.
    const char* description;
};
constexpr ShippedPalette kShippedPalettes[] = {
    {"builtin.pal", QT_TRANSLATE_NOOP("brickyard::PaletteNames", "Built-in"),
     QT_TRANSLATE_NOOP("brickyard::PaletteNames", "The editor's built-in colours")},
    {"ntsc.pal", QT_TRANSLATE_NOOP("brickyard::PaletteNames", "NTSC"),
     QT_TRANSLATE_NOOP("brickyard::PaletteNames",
                       "Computed from a model of the NTSC video signal")},
    {"greyscale.pal", QT_TRANSLATE_NOOP("brickyard::PaletteNames", "Greyscale"),
     QT_TRANSLATE_NOOP("brickyard::PaletteNames",
                       "Shades of grey, the brightness of the NTSC model")},
};

const ShippedPalette* FindShipped(const QString& fileName) {
    for (const ShippedPalette& palette : kShippedPalettes) {
        if (fileName.compare(QLatin1String(palette.fileName), Qt::CaseInsensitive) == 0) {
            return &palette;
        }
    }
    return nullptr;
}

QString Translated(const char* text) {
    // The context has to equal the one in the table's QT_TRANSLATE_NOOP marks, or the lookup gives
    // back the English text.
    return QCoreApplication::translate("brickyard::PaletteNames", text);
}

} // namespace

PaletteNames SplitPaletteNames(const PaletteList& lines) {
    PaletteNames result;
    if (!lines) {
        return result;
    }
    for (const QString& line : *lines) {
        QString buffer;
        for (const QChar c : line) {
            if (c == u':') {
                // "a.pal:Grey" gives the name "a.pal" and the description "Grey"; "a:b:c" gives
                // two names but one description, "c".
                result.names.append(TrimBlanks(buffer).toString());
                buffer.clear();
            } else {
                buffer.append(c);
            }
        }
        result.descriptions.append(TrimBlanks(buffer).toString());
    }
    return result;
}

QString FriendlyPaletteName(const QString& fileName) {
    // Only the last extension goes: "a.b.pal" shows as "a.b", while ".pal" leaves nothing and
    // shows whole.
    const QString base = QFileInfo(fileName).completeBaseName().trimmed();
    return base.isEmpty() ? fileName : base;
}

QString PaletteDisplayName(const QString& fileName) {
    const ShippedPalette* shipped = FindShipped(fileName);
    return shipped != nullptr ? Translated(shipped->name) : FriendlyPaletteName(fileName);
}

QString PaletteDisplayDescription(const QString& fileName, const QString& description) {
    const ShippedPalette* shipped = FindShipped(fileName);
    if (shipped == nullptr || description != QLatin1String(shipped->description)) {
        return description;
    }
    return Translated(shipped->description);
}

QString PaletteDescriptionText(const QString& description) {
    // The label's own text, translated as the Preferences dialog's label is.
    return QCoreApplication::translate("brickyard::PreferencesDialog", "Palette Description:") +
           QStringLiteral(" \r\n\r\n") + description;
}

} // namespace brickyard
