/*
 * Encodes a picture to PNG in memory and hands the finished bytes to the file writer, so a picture
 * that cannot be encoded throws before WriteWholeFile is called.
 */
#include "core/graphics/PngFile.h"

#include <QBuffer>
#include <QCoreApplication>

#include "core/Error.h"
#include "core/files/FileIO.h"
#include "core/graphics/LevelRenderer.h"

namespace brickyard {

ByteArray EncodePng(const QImage& picture, int scale) {
    // RGB888 stores no alpha, so the PNG gets three samples a pixel.
    const QImage image = ScaleOpaque(picture, scale).convertToFormat(QImage::Format_RGB888);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        throw Error(
            QCoreApplication::translate("brickyard::Errors", "Cannot encode the picture as PNG"));
    }
    return ByteArray(png.begin(), png.end());
}

void WritePngFile(const QString& path, const QImage& picture, int scale) {
    WriteWholeFile(path, EncodePng(picture, scale));
}

} // namespace brickyard
