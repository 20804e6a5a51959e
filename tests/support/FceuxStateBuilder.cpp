/*
 * Builds save states from the inside out: data goes into chunks, chunks into sections, sections
 * into a body, and the body behind a file header. Every size is taken from the bytes handed in,
 * while names and contents go in without a check that they make sense together.
 */
#include "FceuxStateBuilder.h"

#include <stdexcept>

#include <zlib.h>

namespace brickyard::fixtures {
namespace {

void PutLittleEndian32(ByteArray& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        // The cast keeps the lowest 8 bits of each shifted value: 20605 is 0x507D and goes out as
        // 7D 50 00 00.
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

void Append(ByteArray& out, const ByteArray& more) {
    out.insert(out.end(), more.begin(), more.end());
}

} // namespace

ByteArray FceuxChunk(std::string_view name, const ByteArray& data) {
    ByteArray chunk(name.begin(), name.end());
    // Pads a short name and cuts a long one: "PC" becomes 'P', 'C', 0, 0.
    chunk.resize(4, 0);
    PutLittleEndian32(chunk, static_cast<std::uint32_t>(data.size()));
    Append(chunk, data);
    return chunk;
}

ByteArray FceuxSection(std::uint8_t type, const ByteArray& contents) {
    ByteArray section{type};
    PutLittleEndian32(section, static_cast<std::uint32_t>(contents.size()));
    Append(section, contents);
    return section;
}

ByteArray FceuxStateFile(const ByteArray& body, FceuxBody how) {
    ByteArray file{'F', 'C', 'S', 'X'};
    PutLittleEndian32(file, static_cast<std::uint32_t>(body.size()));
    PutLittleEndian32(file, 20605);
    if (how == FceuxBody::Stored) {
        PutLittleEndian32(file, 0xFFFFFFFF);
        Append(file, body);
        return file;
    }
    // compressBound gives the most room the result can need. compress2 then sets `length` to what
    // it used, and the buffer is cut to that before its size goes into the header.
    uLongf length = compressBound(static_cast<uLong>(body.size()));
    ByteArray compressed(length);
    if (compress2(compressed.data(), &length, body.data(), static_cast<uLong>(body.size()),
                  Z_BEST_COMPRESSION) != Z_OK) {
        throw std::runtime_error("zlib could not compress a test save state");
    }
    compressed.resize(length);
    PutLittleEndian32(file, static_cast<std::uint32_t>(compressed.size()));
    Append(file, compressed);
    return file;
}

ByteArray NumberedRam() {
    ByteArray ram(0x800);
    for (std::size_t i = 0; i < ram.size(); ++i) {
        // i * 5 alone would repeat every 256 bytes, as 5 * 256 wraps to 0. Adding the page number
        // sets the pages apart: byte 0 is 0, byte 0x100 is 1, byte 0x200 is 2.
        ram[i] = static_cast<std::uint8_t>(i * 5 + i / 256);
    }
    return ram;
}

ByteArray FceuxBodyLikeVersion26(const ByteArray& ram) {
    ByteArray cpu;
    for (const auto& [name, size] :
         {std::pair{"PC", 2}, std::pair{"A", 1}, std::pair{"X", 1}, std::pair{"Y", 1},
          std::pair{"S", 1}, std::pair{"P", 1}, std::pair{"DB", 1}}) {
        // The registers are filled with 0x24 throughout, so the two-byte PC reads 0x2424.
        Append(cpu, FceuxChunk(name, ByteArray(static_cast<std::size_t>(size), 0x24)));
    }
    Append(cpu, FceuxChunk("RAM", ram));
    ByteArray body = FceuxSection(1, cpu);
    Append(body, FceuxSection(2, FceuxChunk("JAMM", {0})));
    Append(body, FceuxSection(3, FceuxChunk("NTAR", ByteArray(0x800, 0x20))));
    Append(body, FceuxSection(4, FceuxChunk("JOYS", ByteArray(4, 0))));
    Append(body, FceuxSection(5, FceuxChunk("PSG", ByteArray(16, 0))));
    Append(body, FceuxSection(8, ByteArray(0x10000, 0)));
    Append(body, FceuxSection(16, FceuxChunk("WRAM", ByteArray(0x2000, 0x66))));
    return body;
}

} // namespace brickyard::fixtures
