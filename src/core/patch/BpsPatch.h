#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "core/Bytes.h"

namespace brickyard {

// BPS: "BPS1", the source size, target size and metadata size as variable
// -length numbers, the metadata, then actions that build the target from
// the start: SourceRead (bytes of the source at the same offset), TargetRead
// (bytes in the patch), SourceCopy and TargetCopy (bytes from elsewhere in
// the source, or from the target written so far, at an offset relative to
// where the last copy of that kind ended). Last come the CRC-32s of source,
// target and the patch before them, little-endian.
//
// The largest file either side of a patch may be, in both directions: far
// above any cartridge image, and small enough that a forged size cannot
// exhaust memory.
inline constexpr std::size_t kBpsMaxFileBytes = std::size_t{64} << 20;

// What a patch adds at most to the target's size: the magic, three sizes, one
// action and the checksums.
inline constexpr std::size_t kBpsMaxOverheadBytes = 32;

// A patch that turns source into target, using copies from either wherever
// they save bytes, and never longer than the target plus
// kBpsMaxOverheadBytes. Throws Error when either is larger than
// kBpsMaxFileBytes.
ByteArray CreateBpsPatch(std::span<const std::uint8_t> source,
                         std::span<const std::uint8_t> target);

// A patch between two files of one size made only of reads of the source at
// the same offset and literal bytes: quick to make, and small when the files
// differ in a few places (an edit of an image). Throws Error when the sizes
// differ or exceed kBpsMaxFileBytes.
ByteArray CreateAlignedBpsPatch(std::span<const std::uint8_t> source,
                                std::span<const std::uint8_t> target);
// The same, with the CRC-32s of both already known (they are not checked).
ByteArray CreateAlignedBpsPatch(std::span<const std::uint8_t> source,
                                std::span<const std::uint8_t> target, std::uint32_t sourceCrc,
                                std::uint32_t targetCrc);

// The target the patch makes of source. Throws Error, and returns nothing,
// when the patch is damaged (its own CRC-32), was made for another source
// (size or CRC-32), is cut short or not BPS at all, reads outside the source
// or the target, or makes a file whose size or CRC-32 is not the one it
// promises.
ByteArray ApplyBpsPatch(std::span<const std::uint8_t> source, std::span<const std::uint8_t> patch);

} // namespace brickyard
