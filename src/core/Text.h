#pragma once

#include <cstddef>

#include <QList>
#include <QString>
#include <QStringView>

namespace brickyard {

// The text without blanks and control characters at either end, the way the
// program trims INI lines, palette names and paths.
inline QStringView TrimBlanks(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= u' ') {
        ++begin;
    }
    while (end > begin && text[end - 1].unicode() <= u' ') {
        --end;
    }
    return text.mid(begin, end - begin);
}

// The lines of the text, split at CR LF, LF or CR; a final line break ends
// the last line rather than starting an empty one.
QList<QStringView> SplitLines(QStringView text);

// A hash of the text equal for texts that QString::compare with
// Qt::CaseInsensitive finds equal (each character case-folded on its own).
// Every bit of the result depends on every bit of the text and on the seed,
// so that names made to share some bits still spread over a table's buckets.
std::size_t CaseInsensitiveHash(QStringView text, std::size_t seed);

// The text with every control character written out as an escape, so that
// text read from a file cannot steer a terminal or start a line of its own:
// C0 controls (line breaks and tabs among them), DEL and C1 controls as
// \xHH, the line and paragraph separators as \u2028 and \u2029. Everything
// else, backslashes included, stays as it is.
QString EscapeControlCharacters(QStringView text);

// The path as the user's platform spells it, for messages, with its control
// characters escaped (EscapeControlCharacters): a name read from a folder or
// a file cannot steer a terminal or forge a line.
QString DisplayPath(const QString& path);

} // namespace brickyard
