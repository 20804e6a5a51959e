/*
 * Recognises keys that carry a language in brackets and picks the text to show for a language,
 * falling back to the plain one.
 */
#include "core/rom/LocalizedNames.h"

#include "core/rom/RomLayout.h"

namespace brickyard {

std::optional<QString> LocalizedKeyLanguage(QStringView key, QStringView name) {
    // The 3 stands for two brackets and at least one character between them, so "Name[]" is
    // refused. Testing the size first also keeps key[name.size()] in range.
    if (key.size() < name.size() + 3 || !key.startsWith(name, Qt::CaseInsensitive) ||
        key[name.size()] != u'[' || !key.endsWith(u']')) {
        return std::nullopt;
    }
    const QStringView language = key.mid(name.size() + 1).chopped(1);
    for (const QChar c : language) {
        // Letters, digits and the separators of locale names only.
        if (!(c.isLetterOrNumber() && c.unicode() < 0x80) && c != u'_' && c != u'@' && c != u'-') {
            return std::nullopt;
        }
    }
    return language.toString();
}

QString TextForLanguage(const LocalizedTexts& texts, const QString& plain,
                        const QString& language) {
    if (language.isEmpty()) {
        return plain;
    }
    // "pt_BR" is looked up as "pt_BR" and then "pt"; without an underscore both lookups are the
    // same.
    for (const QString& wanted : {language, language.section(u'_', 0, 0)}) {
        if (const auto found = texts.constFind(wanted); found != texts.constEnd()) {
            return *found;
        }
    }
    return plain;
}

QString BlockName(const BlockDefinition& block, const QString& language) {
    return TextForLanguage(block.LocalizedNames, block.Name, language);
}

} // namespace brickyard
