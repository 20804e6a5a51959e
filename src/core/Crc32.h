#pragma once

#include <cstdint>
#include <span>

namespace brickyard {

// The CRC-32 that zip, PNG and BPS patches use (zlib's).
std::uint32_t Crc32(std::span<const std::uint8_t> bytes);

} // namespace brickyard
