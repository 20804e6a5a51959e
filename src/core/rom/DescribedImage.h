#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "core/rom/IniFile.h"

namespace brickyard {

// The image a description was made for, as its [General] section names it:
// Size, the file's size in bytes (decimal), and CRC32, the CRC-32 of the
// whole file (hexadecimal). A key that is missing or malformed names
// nothing, so the description is then one for any image.
struct DescribedImage {
    std::optional<std::int64_t> size;
    std::optional<std::uint32_t> crc32;

    // Whether the description names the image's size, and its CRC-32 too.
    bool namesSize(std::span<const std::uint8_t> image) const;
    bool namesSizeAndCrc(std::span<const std::uint8_t> image) const;
};

DescribedImage ReadDescribedImage(const IniFile& description);

} // namespace brickyard
