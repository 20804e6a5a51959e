/*
 * Reads the size and CRC-32 a description gives for its image and compares them with actual bytes.
 * Without a size both checks return false, so a false result does not by itself mean a mismatch.
 */
#include "core/rom/DescribedImage.h"

#include "core/Crc32.h"
#include "core/IntegerText.h"

namespace brickyard {

bool DescribedImage::namesSize(std::span<const std::uint8_t> image) const {
    return size && *size == static_cast<std::int64_t>(image.size());
}

bool DescribedImage::namesSizeAndCrc(std::span<const std::uint8_t> image) const {
    // The size goes first, so the checksum pass over the whole image runs only when the size
    // matches.
    return namesSize(image) && crc32 && *crc32 == Crc32(image);
}

DescribedImage ReadDescribedImage(const IniFile& description) {
    DescribedImage described;
    // Hexadecimal as the description's offsets are, read the same way.
    const auto hex = [&](QStringView key) {
        return ParseHexOffset(description.value(u"General", key).value_or(QString()).trimmed());
    };
    if (const std::optional<std::int32_t> size = hex(u"Size"); size && *size > 0) {
        described.size = *size;
    }
    if (const std::optional<std::int32_t> crc = hex(u"CRC32")) {
        described.crc32 = static_cast<std::uint32_t>(*crc);
    }
    return described;
}

} // namespace brickyard
