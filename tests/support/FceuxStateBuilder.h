#pragma once

// FCEUX save states for tests, put together piece by piece so that tests can
// order, leave out and break the pieces. Also used by the fuzz seeds, so it
// needs nothing but the core.
//
//     ByteArray body = Join({FceuxSection(1, Join({FceuxChunk("PC", {0, 0x80}),
//                                                  FceuxChunk("RAM", ram)}))});
//     ByteArray file = FceuxStateFile(body, FceuxBody::Compressed);

#include <cstdint>
#include <string_view>

#include "core/Bytes.h"

namespace brickyard::fixtures {

// A chunk: its name padded with NULs to 4 bytes, a little-endian 32-bit
// size, the data.
ByteArray FceuxChunk(std::string_view name, const ByteArray& data);
// A section: its type, a little-endian 32-bit size, the contents.
ByteArray FceuxSection(std::uint8_t type, const ByteArray& contents);

enum class FceuxBody { Stored, Compressed };
// The 16-byte header ("FCSX", body size, version, compressed size or
// 0xFFFFFFFF) and the body, stored or zlib-compressed.
ByteArray FceuxStateFile(const ByteArray& body, FceuxBody how);

// 2 KiB of RAM in which neighbouring bytes and the designer levels differ.
ByteArray NumberedRam();

// A body laid out as FCEUX 2.6 writes it: the CPU section (registers, then
// RAM), then sections of the CPU's other state, the PPU, input, sound, a raw
// 64 KiB block that is no chunk list, and the mapper's work RAM.
ByteArray FceuxBodyLikeVersion26(const ByteArray& ram);

} // namespace brickyard::fixtures
