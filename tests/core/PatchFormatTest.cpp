/*
 * Checks the two ways a patch format is chosen: by file name when a patch is written, and by the
 * patch's first bytes when it is applied. Both lead to the IPS or BPS code, and an unknown format
 * ends in an Error. The first test makes the round trip from source to patch and back to target.
 */
#include "core/patch/Patch.h"

#include <gtest/gtest.h>

#include "core/Error.h"
#include "core/patch/BpsPatch.h"
#include "core/patch/IpsPatch.h"
#include "support/ByteFixtures.h"

namespace brickyard {
namespace {

using fixtures::Bytes;

// The last extension decides, in upper or lower case: "hack.ips.txt" is no patch name, and neither
// is "ips", which has no dot.
TEST(PatchFormatTest, TheFileNameChoosesTheFormatToWrite) {
    const struct {
        const char* name;
        std::optional<PatchFormat> format;
    } cases[] = {
        {"hack.ips", PatchFormat::Ips}, {"/some where/Hack.IPS", PatchFormat::Ips},
        {"hack.bps", PatchFormat::Bps}, {"hack.v2.Bps", PatchFormat::Bps},
        {"hack.ips.txt", std::nullopt}, {"hack", std::nullopt},
        {"ips", std::nullopt},
    };
    const ByteArray source = fixtures::Counting(64);
    const ByteArray target = Bytes("a different file");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(PatchFormatOfName(name), c.format);
        if (!c.format) {
            EXPECT_THROW(CreatePatch(name, source, target), Error);
            continue;
        }
        const ByteArray patch = CreatePatch(name, source, target);
        // The format is known to be set here, as the loop has moved on where it is not.
        EXPECT_EQ(patch, *c.format == PatchFormat::Ips ? CreateIpsPatch(source, target)
                                                       : CreateBpsPatch(source, target));
        EXPECT_EQ(PatchFormatOf(patch), c.format);
        EXPECT_EQ(ApplyPatch(source, patch), target);
    }
}

// Recognition looks at the opening bytes and not at the rest, so a bare "BPS1" counts as BPS. The
// match is exact: "PATC" is one letter short and "bps1" has the wrong case.
TEST(PatchFormatTest, ThePatchsFirstBytesChooseHowToApplyIt) {
    EXPECT_EQ(PatchFormatOf(Bytes("PATCHEOF")), PatchFormat::Ips);
    EXPECT_EQ(PatchFormatOf(Bytes("BPS1")), PatchFormat::Bps);
    for (const char* other : {"", "PATC", "BPS", "bps1", "UPS1", "\xD6\xC3\xC4"}) {
        SCOPED_TRACE(other);
        EXPECT_EQ(PatchFormatOf(Bytes(other)), std::nullopt);
        // EXPECT_THROW cannot look at the message, hence the try block with a failure after the
        // call.
        try {
            ApplyPatch(Bytes("source"), Bytes(other));
            ADD_FAILURE() << "an unknown patch was applied";
        } catch (const Error& error) {
            EXPECT_TRUE(error.message().contains(u"neither an IPS patch")) << error.what();
        }
    }
    // A BPS patch that does not fit says so as BPS.
    try {
        // The first four bytes send this to the BPS code, which then fails on the rest.
        ApplyPatch(Bytes("source"), Bytes("BPS1 but nothing after"));
        ADD_FAILURE() << "a broken BPS patch was applied";
    } catch (const Error& error) {
        EXPECT_TRUE(error.message().contains(u"BPS patch")) << error.what();
    }
}

} // namespace
} // namespace brickyard
