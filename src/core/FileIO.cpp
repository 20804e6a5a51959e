#include "core/FileIO.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "core/Error.h"

namespace brickyard {

QString DisplayPath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

ByteArray ReadWholeFile(const QString& path) {
    QFile file(path);
    // Only a plain file has an end: opening a named pipe waits for a writer,
    // and a device such as /dev/zero never ends.
    if (path.isEmpty() || !QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        throw Error(QStringLiteral("Cannot open file %1").arg(DisplayPath(path)));
    }
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        throw Error(QStringLiteral("Cannot open file %1").arg(DisplayPath(path)));
    }
    return ByteArray(data.begin(), data.end());
}

QString ReadWholeTextFile(const QString& path) {
    const ByteArray bytes = ReadWholeFile(path);
    return QString::fromUtf8(reinterpret_cast<const char*>(bytes.data()),
                             static_cast<qsizetype>(bytes.size()));
}

void WriteWholeFile(const QString& path, std::span<const std::uint8_t> bytes) {
    QSaveFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::WriteOnly)) {
        throw Error(QStringLiteral("Cannot create file %1").arg(DisplayPath(path)));
    }
    const auto size = static_cast<qint64>(bytes.size());
    const qint64 written =
        size == 0 ? 0 : file.write(reinterpret_cast<const char*>(bytes.data()), size);
    // Flushed here, not by commit: commit drops a failure of its own flush
    // (a disk that fills up) and would put a cut-off file in place.
    if (written != size || !file.flush() || !file.commit()) {
        // A short write carries no reason of its own.
        QString reason = file.errorString();
        if (reason.isEmpty() || reason == QStringLiteral("Unknown error")) {
            reason = QStringLiteral("not all of it could be written (is the disk full?)");
        }
        file.cancelWriting();
        throw Error(QStringLiteral("Cannot write file %1: %2").arg(DisplayPath(path), reason));
    }
}

} // namespace brickyard
