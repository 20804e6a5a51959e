/*
 * Routes patch making and applying to the IPS or BPS code. Making goes by the patch file's suffix,
 * since no patch bytes exist yet; applying goes by the leading bytes, so a misnamed patch still
 * applies. Both settle the format first and throw Error before any patch work when there is none.
 */
#include "core/patch/Patch.h"

#include <algorithm>
#include <string_view>

#include <QCoreApplication>
#include <QFileInfo>

#include "core/Error.h"
#include "core/Text.h"
#include "core/files/FileLimits.h"
#include "core/patch/BpsPatch.h"
#include "core/patch/IpsPatch.h"

namespace brickyard {

// What the writers make of files within the limit, the readers take.
static_assert(kMaxPatchFileBytes >= static_cast<qint64>(kBpsMaxFileBytes + kBpsMaxOverheadBytes));
static_assert(kMaxPatchBytes <= static_cast<qint64>(kBpsMaxFileBytes));

namespace {

bool StartsWith(std::span<const std::uint8_t> bytes, std::string_view magic) {
    // The size test must come first: std::equal reads magic.size() bytes, which would run past the
    // end of a shorter or empty span.
    return bytes.size() >= magic.size() &&
           std::equal(magic.begin(), magic.end(), bytes.begin(),
                      [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
}

} // namespace

std::optional<PatchFormat> PatchFormatOfName(const QString& path) {
    // Only what follows the last dot counts: "a.v2.IPS" gives "IPS" and matches, "a.ips.bak" gives
    // "bak" and does not.
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.compare(u"ips", Qt::CaseInsensitive) == 0) {
        return PatchFormat::Ips;
    }
    if (suffix.compare(u"bps", Qt::CaseInsensitive) == 0) {
        return PatchFormat::Bps;
    }
    return std::nullopt;
}

// A match says nothing about the rest of the patch; the format's own apply function checks that.
std::optional<PatchFormat> PatchFormatOf(std::span<const std::uint8_t> patch) {
    if (StartsWith(patch, "PATCH")) {
        return PatchFormat::Ips;
    }
    if (StartsWith(patch, "BPS1")) {
        return PatchFormat::Bps;
    }
    return std::nullopt;
}

ByteArray CreatePatch(const QString& patchPath, std::span<const std::uint8_t> source,
                      std::span<const std::uint8_t> target) {
    const std::optional<PatchFormat> format = PatchFormatOfName(patchPath);
    if (!format) {
        throw Error(
            QCoreApplication::translate("brickyard::Errors",
                                        "Brickyard makes IPS and BPS patches: name the patch file "
                                        "*.ips or *.bps, not %1.")
                .arg(DisplayPath(patchPath)));
    }
    // Anything but Ips falls to BPS, so a third PatchFormat would need its own branch here and in
    // ApplyPatch.
    return *format == PatchFormat::Ips ? CreateIpsPatch(source, target)
                                       : CreateBpsPatch(source, target);
}

ByteArray ApplyPatch(std::span<const std::uint8_t> source, std::span<const std::uint8_t> patch,
                     const PatchProgress& progress) {
    const std::optional<PatchFormat> format = PatchFormatOf(patch);
    if (!format) {
        throw Error(QCoreApplication::translate(
            "brickyard::Errors", "Brickyard cannot apply this patch: it is neither an IPS patch "
                                 "(which begins with \"PATCH\") nor a BPS patch (\"BPS1\")."));
    }
    // For a BPS patch, progress is never called, not even at the end, so callers cannot take a
    // last report as the sign of completion.
    return *format == PatchFormat::Ips ? ApplyIpsPatch(source, patch, progress)
                                       : ApplyBpsPatch(source, patch);
}

} // namespace brickyard
