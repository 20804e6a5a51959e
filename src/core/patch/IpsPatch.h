#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "core/Bytes.h"
#include "core/patch/PatchProgress.h"

namespace brickyard {

// IPS: "PATCH", records, "EOF", optionally a 3-byte size the result is cut
// to. A record is a 3-byte big-endian file offset and a 2-byte big-endian
// length followed by that many bytes; a length of 0 makes it a run: a 2-byte
// count and the byte to repeat. Offsets have 24 bits, so IPS reaches the
// first 16 MiB of a file only.
inline constexpr std::size_t kIpsMaxFileBytes = std::size_t{1} << 24;

// The patch that turns source into target. Throws Error when either is larger
// than kIpsMaxFileBytes.
ByteArray CreateIpsPatch(std::span<const std::uint8_t> source,
                         std::span<const std::uint8_t> target);

// The source with the patch applied. IPS holds no checksum, so any source is
// patched; Error when the patch is not a whole, well-formed IPS file. Its run
// records can make applying take seconds: `progress` hears of every 64 KiB
// of the patch, and may stop it.
ByteArray ApplyIpsPatch(std::span<const std::uint8_t> source, std::span<const std::uint8_t> patch,
                        const PatchProgress& progress = {});

} // namespace brickyard
