// The IPS applier on any patch and any file (framed as in FuzzSupport.h),
// and the writer on the same two as original and modified file: a patch the
// writer makes always turns the one into the other, and so does a patch it
// makes of whatever the applier produced.

#include "FuzzSupport.h"
#include "core/Error.h"
#include "core/patch/IpsPatch.h"
#include "core/patch/Patch.h"

using namespace brickyard;

namespace {

void RequireRoundTrip(std::span<const std::uint8_t> source, std::span<const std::uint8_t> target) {
    const ByteArray patch = CreateIpsPatch(source, target);
    const ByteArray back = ApplyIpsPatch(source, patch);
    fuzz::Require(std::equal(back.begin(), back.end(), target.begin(), target.end()),
                  "an IPS patch of ours does not make its modified file");
    fuzz::Require(PatchFormatOf(patch) == PatchFormat::Ips, "our IPS patch is not named IPS");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::PatchInput input = fuzz::SplitPatchInput(fuzz::AsBytes(data, size));
    RequireRoundTrip(input.source, input.patch);

    ByteArray result;
    try {
        result = ApplyIpsPatch(input.source, input.patch);
    } catch (const Error& error) {
        fuzz::Require(error.message().startsWith(u"Brickyard cannot apply this IPS patch: "),
                      "an IPS patch was refused without saying so");
        return 0;
    }
    fuzz::Require(result.size() <= std::max(input.source.size(), kIpsMaxFileBytes),
                  "an IPS patch wrote past 16 MiB");
    // A record far out makes a result of megabytes, mostly zeros; writing a
    // patch of it again would only slow the search down.
    if (result.size() <= (std::size_t{1} << 20)) {
        RequireRoundTrip(input.source, result);
    }
    return 0;
}
