#pragma once

#include <ostream>

#include <QColor>
#include <QString>

// Readable GoogleTest failure messages for Qt values, which it would otherwise
// print byte by byte. Found by argument-dependent lookup, hence the global
// namespace.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QColor& color, std::ostream* out) {
    *out << color.name(QColor::HexArgb).toStdString();
}
