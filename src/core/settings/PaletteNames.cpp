#include "core/settings/PaletteNames.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "core/Text.h"

namespace brickyard {

PaletteNames SplitPaletteNames(const PaletteList& lines) {
    PaletteNames result;
    if (!lines) {
        return result;
    }
    for (const QString& line : *lines) {
        QString buffer;
        for (const QChar c : line) {
            if (c == u':') {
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
    const QString base = QFileInfo(fileName).completeBaseName().trimmed();
    return base.isEmpty() ? fileName : base;
}

QString PaletteDescriptionText(const QString& description) {
    // The label's own text, translated as the Preferences dialog's label is.
    return QCoreApplication::translate("brickyard::PreferencesDialog", "Palette Description:") +
           QStringLiteral(" \r\n\r\n") + description;
}

} // namespace brickyard
