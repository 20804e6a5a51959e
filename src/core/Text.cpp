/*
 * Splits text into lines, hashes it without regard to case and escapes control characters for
 * display. The functions share no state. SplitLines returns views into the caller's text, which
 * must outlive them, while the escaping functions build new strings.
 */
#include "core/Text.h"

#include <string>

#include <QDir>
#include <QHashFunctions>

namespace brickyard {

QList<QStringView> SplitLines(QStringView text) {
    QList<QStringView> lines;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\n' && text[end] != u'\r') {
            ++end;
        }
        lines.append(text.mid(start, end - start));
        // CR LF counts as one break: in "a\r\nb" end moves from 1 to 2 and the next line starts at
        // 3, where otherwise an empty line would come between.
        if (end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n') {
            ++end;
        }
        start = end + 1;
    }
    return lines;
}

std::size_t CaseInsensitiveHash(QStringView text, std::size_t seed) {
    // Folded into a copy, then Qt's seeded hash of the bytes, which mixes
    // every bit.
    std::u32string folded;
    folded.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        // A surrogate pair is folded as one code point, since neither half has a case folding of
        // its own; an unpaired half goes in as it is.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        folded.push_back(QChar::toCaseFolded(c));
    }
    return qHashBits(folded.data(), folded.size() * sizeof(char32_t), seed);
}

QString EscapeControlCharacters(QStringView text) {
    constexpr char16_t kLineSeparator = 0x2028;
    constexpr char16_t kParagraphSeparator = 0x2029;
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u <= 0x9F)) {
            // Padded to two digits, so a tab becomes \x09.
            escaped += QStringLiteral("\\x") + QString::number(u, 16).rightJustified(2, u'0');
        } else if (u == kLineSeparator || u == kParagraphSeparator) {
            escaped += QStringLiteral("\\u") + QString::number(u, 16);
        } else {
            escaped += c;
        }
    }
    return escaped;
}

QString DisplayPath(const QString& path) {
    return EscapeControlCharacters(QDir::toNativeSeparators(path));
}

} // namespace brickyard
