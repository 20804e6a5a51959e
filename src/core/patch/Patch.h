#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include <QString>

#include "core/Bytes.h"
#include "core/patch/PatchProgress.h"

namespace brickyard {

enum class PatchFormat { Ips, Bps };

// The format a patch file's name asks for: .ips or .bps, in any case;
// nothing for any other name.
std::optional<PatchFormat> PatchFormatOfName(const QString& path);
// The format a patch's first bytes name; nothing when they name neither.
std::optional<PatchFormat> PatchFormatOf(std::span<const std::uint8_t> patch);

// The patch that turns source into target, in the format the file name asks
// for. Throws Error for any other name, or what CreateIpsPatch or
// CreateBpsPatch throws.
ByteArray CreatePatch(const QString& patchPath, std::span<const std::uint8_t> source,
                      std::span<const std::uint8_t> target);

// The source with the patch applied, in the format its first bytes name.
// Throws Error when they name neither, or what ApplyIpsPatch or
// ApplyBpsPatch throws. An IPS patch reports its progress, and may be stopped
// (see ApplyIpsPatch); a BPS patch applies in time in proportion to what it
// makes, and is not stopped.
ByteArray ApplyPatch(std::span<const std::uint8_t> source, std::span<const std::uint8_t> patch,
                     const PatchProgress& progress = {});

} // namespace brickyard
