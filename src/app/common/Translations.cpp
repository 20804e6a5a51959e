#include "app/common/Translations.h"

#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace brickyard {
namespace {

const QString kPrefix = QStringLiteral("brickyard_");
// The English texts' plural forms, built into the program: the source texts
// give one form only.
const QString kEnglishPlurals = QStringLiteral(":/translations/brickyard_en.qm");
// Translated in each language as that language's own name.
const char* const kEnglish = QT_TRANSLATE_NOOP("brickyard::Translations", "English");

// The translators installed now; the application holds them by pointer only.
std::vector<std::unique_ptr<QTranslator>>& Installed() {
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

QString& InstalledLanguage() {
    static QString language;
    return language;
}

void Install(std::unique_ptr<QTranslator> translator) {
    QCoreApplication::installTranslator(translator.get());
    Installed().push_back(std::move(translator));
}

} // namespace

QString TranslationsFolder(const QString& dataDir) {
    return dataDir + QStringLiteral("/translations");
}

QStringList ShippedLanguages(const QString& dataDir) {
    QStringList languages;
    const QStringList files =
        QDir(TranslationsFolder(dataDir))
            .entryList({kPrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        languages.append(file.mid(kPrefix.size()).chopped(3));
    }
    return languages;
}

QString LanguageName(const QString& dataDir, const QString& language) {
    // Each translation names its own language: the locale's name may carry
    // a country ("español de España") the translation is not limited to.
    QTranslator translator;
    if (translator.load(kPrefix + language, TranslationsFolder(dataDir))) {
        QString name = translator.translate("brickyard::Translations", kEnglish);
        if (!name.isEmpty()) {
            return name;
        }
    }
    return QLocale(language).nativeLanguageName();
}

void InstallTranslations(const QString& dataDir, const QString& language) {
    for (const auto& translator : Installed()) {
        QCoreApplication::removeTranslator(translator.get());
    }
    Installed().clear();
    InstalledLanguage().clear();
    // Installed first, so that it is asked last: a language's own
    // translation answers before it.
    auto plurals = std::make_unique<QTranslator>();
    if (plurals->load(kEnglishPlurals)) {
        Install(std::move(plurals));
    }
    const QStringList wanted =
        language.isEmpty() ? QLocale::system().uiLanguages() : QStringList{language};
    for (const QString& name : wanted) {
        const QLocale locale(name);
        // The English texts are the source texts: a user who prefers
        // English before any language we ship gets them, with their plurals.
        if (locale.language() == QLocale::English) {
            return;
        }
        auto own = std::make_unique<QTranslator>();
        const QString shipped = locale.name().section(u'_', 0, 0);
        if (!own->load(kPrefix + shipped, TranslationsFolder(dataDir))) {
            continue;
        }
        Install(std::move(own));
        InstalledLanguage() = shipped;
        // Qt's own texts (Yes, No, Cancel, the file dialog) in the same
        // language, where the system has them.
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            Install(std::move(qt));
        }
        return;
    }
}

QString EditorLanguage() {
    return InstalledLanguage();
}

} // namespace brickyard
