#include "core/rom/DescribedImage.h"

#include "core/Crc32.h"

namespace brickyard {

bool DescribedImage::namesSize(std::span<const std::uint8_t> image) const {
    return size && *size == static_cast<std::int64_t>(image.size());
}

bool DescribedImage::namesSizeAndCrc(std::span<const std::uint8_t> image) const {
    return namesSize(image) && crc32 && *crc32 == Crc32(image);
}

DescribedImage ReadDescribedImage(const IniFile& description) {
    DescribedImage described;
    const QString general = QStringLiteral("General");
    bool ok = false;
    const qint64 size =
        description.value(general, u"Size").value_or(QString()).trimmed().toLongLong(&ok, 16);
    if (ok && size > 0) {
        described.size = size;
    }
    const QString crcText = description.value(general, u"CRC32").value_or(QString()).trimmed();
    const std::uint32_t crc = crcText.toUInt(&ok, 16);
    if (ok && !crcText.isEmpty() && crcText.size() <= 8) {
        described.crc32 = crc;
    }
    return described;
}

} // namespace brickyard
