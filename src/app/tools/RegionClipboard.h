#pragma once

#include <optional>

#include "core/editing/GridRegion.h"

namespace brickyard {

// A region of cells on the system clipboard: its text form under a MIME
// type of our own, and the same text as plain text for chat messages and
// other programs.
inline const QString kRegionMimeType = QStringLiteral("application/x-brickyard-region");

// origin: the cell the region was copied from, for Paste in Place.
void PutRegionOnClipboard(const GridRegion& region, std::optional<QPoint> origin = std::nullopt);
// The region the clipboard holds, by our MIME type or as text; nothing for
// anything else.
std::optional<GridRegion> RegionOnClipboard();
// Where the region on the clipboard was copied from, when it says.
std::optional<QPoint> RegionOriginOnClipboard();

} // namespace brickyard
