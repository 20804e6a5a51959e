#include "FileIO.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "Error.h"

namespace brickyard {

QString DisplayPath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

ByteArray ReadWholeFile(const QString& path) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        throw Error(QStringLiteral("Cannot open file %1").arg(DisplayPath(path)));
    }
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        throw Error(QStringLiteral("Cannot open file %1").arg(DisplayPath(path)));
    }
    return ByteArray(data.begin(), data.end());
}

void WriteWholeFile(const QString& path, std::span<const std::uint8_t> bytes) {
    QSaveFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::WriteOnly)) {
        throw Error(QStringLiteral("Cannot create file %1").arg(DisplayPath(path)));
    }
    const auto size = static_cast<qint64>(bytes.size());
    const qint64 written =
        size == 0 ? 0 : file.write(reinterpret_cast<const char*>(bytes.data()), size);
    if (written != size || !file.commit()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        throw Error(QStringLiteral("Cannot write file %1: %2").arg(DisplayPath(path), reason));
    }
}

} // namespace brickyard
