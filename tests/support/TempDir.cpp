/*
 * Text and bytes take one route to disk: text becomes UTF-8 and goes to the byte writer, which
 * resolves the path in the temporary folder and throws if opening, writing or flushing fails.
 */
#include "TempDir.h"

#include <stdexcept>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace brickyard::fixtures {

TempDir::TempDir() {
    if (!dir_.isValid()) {
        throw std::runtime_error("cannot create a temporary folder: " +
                                 dir_.errorString().toStdString());
    }
}

QString TempDir::path() const {
    return dir_.path();
}

QString TempDir::filePath(const QString& relativePath) const {
    return dir_.filePath(relativePath);
}

QString TempDir::writeFile(const QString& relativePath, std::span<const std::uint8_t> bytes) const {
    const QString full = filePath(relativePath);
    // QFile does not create parent folders, so "Data/x.ini" needs Data made first.
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile file(full);
    const auto size = static_cast<qint64>(bytes.size());
    // Empty input skips the write but still leaves a zero-length file. The flush brings out errors
    // held back by buffering.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        (size > 0 && file.write(reinterpret_cast<const char*>(bytes.data()), size) != size) ||
        !file.flush()) {
        throw std::runtime_error("cannot write test file " + full.toStdString());
    }
    return full;
}

QString TempDir::writeText(const QString& relativePath, const QString& text) const {
    // Named so the bytes outlive the span; its size counts bytes, 2 for "é".
    const QByteArray utf8 = text.toUtf8();
    return writeFile(relativePath, {reinterpret_cast<const std::uint8_t*>(utf8.constData()),
                                    static_cast<std::size_t>(utf8.size())});
}

QStringList TempDir::entries() const {
    return QDir(path()).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace brickyard::fixtures
