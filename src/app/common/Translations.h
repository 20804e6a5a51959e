#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace brickyard {

// The editor's translations: brickyard_<language>.qm in the translations
// folder under the data folder (beside the program in a portable folder, in
// share/brickyard once installed). The command-line tool installs none and
// stays English.
QString TranslationsFolder(const QString& dataDir);

// The languages translations were shipped for ("de", "ja", ...), sorted.
QStringList ShippedLanguages(const QString& dataDir);

// A shipped language's name in that language, as the Preferences list shows
// it ("Deutsch", "日本語").
QString LanguageName(const QString& dataDir, const QString& language);

// Installs the translation for `language` (empty: the system's preferred
// languages, in order), with Qt's own for its standard buttons and dialogs,
// over the English texts' plural forms ("1 phase differs"), which are
// always installed. English, or a language without a translation, installs
// only those. Removes the translators installed by an earlier call first.
void InstallTranslations(const QString& dataDir, const QString& language);

// The language whose translation InstallTranslations installed ("de", "ja"),
// or an empty text when the editor speaks English.
QString EditorLanguage();

} // namespace brickyard
