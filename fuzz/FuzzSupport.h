#pragma once

// Shared by the fuzz targets and the seed generator: a scratch folder, file
// helpers, a small valid ROM image of our own, and the framing of inputs that
// carry two files together (a description and an image, a file and a patch).

#include <cstddef>
#include <cstdint>
#include <span>

#include <QString>

#include "core/Bytes.h"
#include "core/rom/RomLayout.h"

namespace brickyard::fuzz {

// Stops the run with a message: libFuzzer reports the abort as a crash and
// saves the input.
[[noreturn]] void Fail(const char* what);
inline void Require(bool condition, const char* what) {
    if (!condition) {
        Fail(what);
    }
}

// A folder of this process for files the readers need, made on first use and
// removed at exit; the journals of saves in place go there too. Kept in
// memory (/dev/shm) where there is one, since every input writes files and a
// disk-backed atomic save costs a sync.
const QString& ScratchDir();
// ScratchDir() + "/" + name.
QString ScratchPath(const QString& name);

// Writes the bytes as they are (not atomically: the scratch files are ours).
void WriteFileBytes(const QString& path, std::span<const std::uint8_t> bytes);
ByteArray ReadFileBytes(const QString& path);
void RemoveFile(const QString& path);

std::span<const std::uint8_t> AsBytes(const std::uint8_t* data, std::size_t size);
QString Utf8Text(std::span<const std::uint8_t> bytes);

// A small image whose description fits it: every block draws from a 16-tile
// pattern table, characters over types 11..15, ladders of types 1 and 5 and
// `phases` phases that stack them. A few hundred bytes, so the fuzzers mutate
// quickly around a layout that opens.
struct SmallImage {
    ByteArray rom;
    QString description;
    RomLayout layout;
};
SmallImage MakeSmallImage(int phases);

// The description text of a layout, every key written.
QString DescriptionText(const RomLayout& layout);

// Inputs of fuzz_open: a 4-byte little-endian length n, then n bytes of
// description text, then the image. A length past the end takes everything
// that is left as description.
struct OpenInput {
    std::span<const std::uint8_t> description;
    std::span<const std::uint8_t> rom;
};
OpenInput SplitOpenInput(std::span<const std::uint8_t> input);
ByteArray JoinOpenInput(std::span<const std::uint8_t> description,
                        std::span<const std::uint8_t> rom);

// Inputs of the patch fuzzers: a 2-byte little-endian length n, then n bytes
// of the file to patch, then the patch. A length past the end takes
// everything that is left as the file.
struct PatchInput {
    std::span<const std::uint8_t> source;
    std::span<const std::uint8_t> patch;
};
PatchInput SplitPatchInput(std::span<const std::uint8_t> input);
ByteArray JoinPatchInput(std::span<const std::uint8_t> source, std::span<const std::uint8_t> patch);

} // namespace brickyard::fuzz
