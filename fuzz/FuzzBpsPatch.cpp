// The BPS applier on any patch and any file (framed as in FuzzSupport.h),
// twice: as given, and sealed, that is with the file's CRC-32 and the patch's
// own written in, so that mutations reach the actions instead of stopping at
// the checksums. A patch that applies makes a file of the CRC-32 it promises.
// The writer on the same two as original and modified file makes a patch
// that turns the one into the other.

#include "FuzzSupport.h"
#include "core/Crc32.h"
#include "core/Error.h"
#include "core/patch/BpsPatch.h"
#include "core/patch/Patch.h"

using namespace brickyard;

namespace {

constexpr std::size_t kFooterBytes = 12;

std::uint32_t LittleEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

void PutLittleEndian32(ByteArray& bytes, std::size_t at, std::uint32_t value) {
    for (std::size_t k = 0; k < 4; ++k) {
        bytes[at + k] = static_cast<std::uint8_t>(value >> (8 * k));
    }
}

void Apply(std::span<const std::uint8_t> source, std::span<const std::uint8_t> patch) {
    ByteArray result;
    try {
        result = ApplyBpsPatch(source, patch);
    } catch (const Error& error) {
        fuzz::Require(error.message().startsWith(u"Brickyard cannot apply this BPS patch: "),
                      "a BPS patch was refused without saying so");
        return;
    }
    fuzz::Require(patch.size() >= kFooterBytes &&
                      Crc32(result) == LittleEndian32(patch, patch.size() - 8) &&
                      Crc32(source) == LittleEndian32(patch, patch.size() - 12),
                  "a BPS patch applied with checksums that do not match");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::PatchInput input = fuzz::SplitPatchInput(fuzz::AsBytes(data, size));

    const ByteArray patch = CreateBpsPatch(input.source, input.patch);
    const ByteArray back = ApplyBpsPatch(input.source, patch);
    fuzz::Require(std::equal(back.begin(), back.end(), input.patch.begin(), input.patch.end()),
                  "a BPS patch of ours does not make its modified file");
    fuzz::Require(PatchFormatOf(patch) == PatchFormat::Bps, "our BPS patch is not named BPS");

    Apply(input.source, input.patch);
    if (input.patch.size() >= 4 + kFooterBytes) {
        ByteArray sealed(input.patch.begin(), input.patch.end());
        PutLittleEndian32(sealed, sealed.size() - 12, Crc32(input.source));
        PutLittleEndian32(sealed, sealed.size() - 4,
                          Crc32(std::span(sealed).first(sealed.size() - 4)));
        Apply(input.source, sealed);
    }
    return 0;
}
