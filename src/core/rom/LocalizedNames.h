#pragma once

#include <optional>

#include <QMap>
#include <QString>
#include <QStringView>

namespace brickyard {

struct BlockDefinition;

// Texts of a description in other languages, by language ("de", "pt_BR").
using LocalizedTexts = QMap<QString, QString>;

// The language of a key that gives `name` in one language, as desktop files
// do: "de" for "Name[de]". Nothing for any other key. The name matches
// without regard to case, as every key of the file does.
std::optional<QString> LocalizedKeyLanguage(QStringView key, QStringView name);

// The text for the language: its own ("de_AT"), else that of its language
// without the country ("de"), else the plain text.
QString TextForLanguage(const LocalizedTexts& texts, const QString& plain, const QString& language);

// What the editor calls the block in the language (empty: English).
QString BlockName(const BlockDefinition& block, const QString& language);

} // namespace brickyard
