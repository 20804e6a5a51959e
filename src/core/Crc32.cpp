/*
 * Runs zlib's crc32_z, whose size_t length takes the whole span in one call.
 */
#include "core/Crc32.h"

#include <zlib.h>

namespace brickyard {

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    const uLong start = crc32_z(0L, Z_NULL, 0);
    return static_cast<std::uint32_t>(crc32_z(start, bytes.data(), bytes.size()));
}

} // namespace brickyard
