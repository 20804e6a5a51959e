/*
 * Takes the console RAM out of an FCEUX save state held in memory. FceuxStateRam has Body check
 * the header's sizes and return the body as plain bytes, then walks the body's sections and hands
 * a CPU section to RamChunk, which walks that section's chunks in the same way. RamChunk returns a
 * view into the body and not a copy, so the body must live until the RAM has been copied out. A
 * size or header that does not fit goes to Refuse, which throws. The "FCSX" mark is tested by
 * IsFceuxState alone, so callers ask it first.
 */
#include "core/exchange/FceuxState.h"

#include <algorithm>
#include <array>
#include <optional>

#include <QCoreApplication>
#include <QString>

#include <zlib.h>

#include "core/Error.h"

namespace brickyard {
namespace {

constexpr std::array<std::uint8_t, 4> kMagic = {'F', 'C', 'S', 'X'};
constexpr std::uint32_t kStored = 0xFFFFFFFF;
constexpr std::uint8_t kCpuSection = 1;
constexpr std::array<std::uint8_t, 4> kRamChunk = {'R', 'A', 'M', 0};
// One type byte and four bytes of size.
constexpr std::size_t kSectionHeaderBytes = 5;
// Four bytes of name and four of size.
constexpr std::size_t kChunkHeaderBytes = 8;

// Checks no bounds: the caller must know that at + 3 lies inside the bytes. Each byte is widened
// before it is shifted, so that a top byte of 0x80 or more stays unsigned. The bytes 00 08 00 00
// give 0x800.
std::uint32_t LittleEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

// Marked as never returning, so that the code after a call may rely on the condition that was just
// tested.
[[noreturn]] void Refuse(const QString& reason) {
    throw Error(QCoreApplication::translate("brickyard::Errors",
                                            "Brickyard cannot read this FCEUX save state: %1")
                    .arg(reason));
}

ByteArray Body(std::span<const std::uint8_t> file) {
    if (file.size() < kFceuxStateHeaderBytes) {
        Refuse(QCoreApplication::translate("brickyard::Errors",
                                           "its 16-byte header is cut short at %1 bytes.")
                   .arg(file.size()));
    }
    const std::uint32_t size = LittleEndian32(file, 4);
    const std::uint32_t compressed = LittleEndian32(file, 12);
    const auto rest = file.subspan(kFceuxStateHeaderBytes);
    // Tested ahead of both kinds of body, because the buffer below is allocated from this number
    // before zlib has seen a byte.
    if (size > kFceuxStateMaxBodyBytes) {
        Refuse(QCoreApplication::translate(
                   "brickyard::Errors",
                   "its header gives a size of %1 bytes, more than any save state "
                   "holds.")
                   .arg(size));
    }
    if (compressed == kStored) {
        // Bytes left over are refused as well as missing ones.
        if (rest.size() != size) {
            Refuse(QCoreApplication::translate("brickyard::Errors",
                                               "its header says %1 bytes follow it, and %2 do.")
                       .arg(size)
                       .arg(rest.size()));
        }
        return ByteArray(rest.begin(), rest.end());
    }
    if (rest.size() != compressed) {
        Refuse(QCoreApplication::translate(
                   "brickyard::Errors", "its header says %1 compressed bytes follow it, and %2 do.")
                   .arg(compressed)
                   .arg(rest.size()));
    }
    // One byte more than the header says, so that a body that inflates to
    // more shows as such instead of being cut to fit.
    ByteArray body(std::size_t{size} + 1);
    // Goes in as the room in the buffer and comes back as the bytes written.
    uLongf length = static_cast<uLongf>(body.size());
    const int result =
        uncompress(body.data(), &length, rest.data(), static_cast<uLong>(rest.size()));
    if (result != Z_OK && result != Z_BUF_ERROR) {
        Refuse(QCoreApplication::translate("brickyard::Errors",
                                           "its compressed contents are damaged (zlib: %1).")
                   .arg(QString::fromLatin1(zError(result))));
    }
    // With a header size of 100 the buffer has 101 bytes: contents of 101 bytes fit and give a
    // length above 100, while longer ones run out of room and give Z_BUF_ERROR.
    if (result == Z_BUF_ERROR || length > size) {
        Refuse(QCoreApplication::translate(
                   "brickyard::Errors",
                   "its contents inflate to more than the %1 bytes its header says.")
                   .arg(size));
    }
    if (length < size) {
        Refuse(QCoreApplication::translate(
                   "brickyard::Errors", "its contents inflate to %1 bytes, and its header says %2.")
                   .arg(length)
                   .arg(size));
    }
    // Drops the spare byte, which would otherwise be read as the start of another section.
    body.resize(size);
    return body;
}

// The RAM chunk's data in the CPU section, after checking that every chunk
// lies inside it.
std::optional<std::span<const std::uint8_t>> RamChunk(std::span<const std::uint8_t> section) {
    std::optional<std::span<const std::uint8_t>> ram;
    // `at` never passes the section's end, so the subtractions below cannot wrap round. Even a
    // chunk of size 0 moves it on by its 8-byte header, so the loop ends.
    for (std::size_t at = 0; at < section.size();) {
        if (section.size() - at < kChunkHeaderBytes) {
            Refuse(QCoreApplication::translate("brickyard::Errors",
                                               "a chunk header in the CPU section is cut short."));
        }
        const auto name = section.subspan(at, 4);
        const std::uint32_t size = LittleEndian32(section, at + 4);
        at += kChunkHeaderBytes;
        // Compared with what is left, not as at + size, which could overflow where std::size_t has
        // 32 bits.
        if (size > section.size() - at) {
            Refuse(QCoreApplication::translate(
                       "brickyard::Errors",
                       "the chunk \"%1\" of %2 bytes runs past the end of the CPU "
                       "section.")
                       .arg(QString::fromLatin1(reinterpret_cast<const char*>(name.data()), 4)
                                .remove(QChar(u'\0')))
                       .arg(size));
        }
        // The first RAM chunk counts. The loop still goes on after it, so that a broken chunk
        // further along is refused too.
        if (!ram && std::equal(kRamChunk.begin(), kRamChunk.end(), name.begin())) {
            ram = section.subspan(at, size);
        }
        at += size;
    }
    return ram;
}

} // namespace

bool IsFceuxState(std::span<const std::uint8_t> file) {
    return file.size() >= kMagic.size() && std::equal(kMagic.begin(), kMagic.end(), file.begin());
}

ByteArray FceuxStateRam(std::span<const std::uint8_t> file) {
    const ByteArray body = Body(file);
    const std::span<const std::uint8_t> sections(body);
    std::optional<std::span<const std::uint8_t>> ram;
    for (std::size_t at = 0; at < sections.size();) {
        if (sections.size() - at < kSectionHeaderBytes) {
            Refuse(QCoreApplication::translate(
                       "brickyard::Errors",
                       "the section header at byte %1 of its contents is cut short.")
                       .arg(at));
        }
        const std::uint8_t type = sections[at];
        const std::uint32_t size = LittleEndian32(sections, at + 1);
        at += kSectionHeaderBytes;
        if (size > sections.size() - at) {
            Refuse(QCoreApplication::translate(
                       "brickyard::Errors",
                       "section %1 of %2 bytes runs past the end of its contents.")
                       .arg(type)
                       .arg(size));
        }
        // Other sections are the PPU's, the sound's, the mapper's and so on:
        // skipped without reading.
        if (type == kCpuSection && !ram) {
            // A CPU section without a RAM chunk leaves `ram` empty, so a later CPU section is
            // still searched.
            ram = RamChunk(sections.subspan(at, size));
        }
        at += size;
    }
    if (!ram) {
        Refuse(QCoreApplication::translate(
            "brickyard::Errors", "it holds no console RAM (no \"RAM\" chunk in its CPU section)."));
    }
    if (ram->size() != kNesRamBytes) {
        Refuse(QCoreApplication::translate("brickyard::Errors",
                                           "its console RAM has %1 bytes instead of %2.")
                   .arg(ram->size())
                   .arg(kNesRamBytes));
    }
    // Copied because `ram` points into `body`, which is gone after the return.
    return ByteArray(ram->begin(), ram->end());
}

} // namespace brickyard
