#pragma once

#include <span>

#include <QImage>
#include <QPoint>
#include <QSize>

#include "core/rom/LevelCodec.h"

namespace brickyard {

// Every phase of an image in one picture: the level pictures without grid
// lines, in phase order left to right, then top to bottom, `columns` to a
// row, edge to edge. Places after the last phase are black.
inline constexpr int kDefaultOverviewColumns = 10;

// The size of the overview of `phases` phases (at least 1), `columns` (at
// least 1) to a row.
QSize OverviewSize(int phases, int columns);

// The top-left corner of the 0-based phase's place.
QPoint OverviewPlace(int phase, int columns);

// Draws one phase at its place in an overview made by DrawOverview (or any
// 32-bit picture of OverviewSize), so a view can redraw just the phase that
// changed. Throws Error when the picture has no such place.
void DrawPhaseThumbnail(QImage& overview, int phase, int columns, const LevelGrid& grid,
                        const QImage* blockSheet);

// The overview (ARGB32) of the phases, drawn with the block sheet; without a
// sheet every cell is black, as in DrawLevel.
QImage DrawOverview(std::span<const LevelGrid> phases, const QImage* blockSheet, int columns);

} // namespace brickyard
