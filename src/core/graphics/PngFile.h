#pragma once

#include <QImage>
#include <QString>

#include "core/Bytes.h"

namespace brickyard {

// The picture as an 8-bit RGB PNG file, enlarged by a whole factor with its
// alpha ignored: what the editor shows.
ByteArray EncodePng(const QImage& picture, int scale);

// Writes EncodePng atomically; throws Error as WriteWholeFile does.
void WritePngFile(const QString& path, const QImage& picture, int scale);

} // namespace brickyard
