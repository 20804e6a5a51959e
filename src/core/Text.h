#pragma once

#include <QList>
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

} // namespace brickyard
