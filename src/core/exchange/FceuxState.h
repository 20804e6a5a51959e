#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "core/Bytes.h"
#include "core/files/FileLimits.h"

namespace brickyard {

// FCEUX's save state: a 16-byte header ("FCSX", the body's size, the
// emulator's version, and the compressed size or 0xFFFFFFFF when the body is
// stored as it is, all little-endian), then the body, zlib-compressed or
// not. The body is a list of sections (a type byte and a little-endian
// 32-bit size); the CPU section holds chunks (a 4-byte name, a little-endian
// 32-bit size, the data), among them "RAM": the console's 2 KiB of RAM.
// Where that chunk lies differs between FCEUX versions, so it is searched
// for, never assumed.
inline constexpr std::size_t kFceuxStateHeaderBytes = 16;
inline constexpr std::size_t kNesRamBytes = 0x800;
// More than FCEUX writes for any game; a header that asks for more is refused
// before anything is inflated. The same limit as the save-state file's own.
inline constexpr auto kFceuxStateMaxBodyBytes = static_cast<std::size_t>(kMaxSaveStateBytes);

// Whether the file begins with FCEUX's "FCSX".
bool IsFceuxState(std::span<const std::uint8_t> file);

// The console RAM of an FCEUX save state. Throws Error saying what is wrong
// when the header is cut short, the sizes disagree, the compressed body does
// not inflate, a section or chunk runs past its container, or there is no
// RAM chunk of 2 KiB.
ByteArray FceuxStateRam(std::span<const std::uint8_t> file);

} // namespace brickyard
