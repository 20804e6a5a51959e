#include "core/document/FirstPhasePicture.h"

#include <algorithm>
#include <vector>

#include <QFile>

#include "core/files/FileLimits.h"
#include "core/graphics/BlockSheet.h"
#include "core/graphics/LevelRenderer.h"
#include "core/rom/BlockSheetPlan.h"
#include "core/rom/ImageExcerpt.h"
#include "core/rom/LayoutCheck.h"
#include "core/rom/LevelCodec.h"
#include "core/rom/RomDescription.h"

namespace brickyard {
namespace {

// Reads the ranges that lie inside the image into the excerpt, ranges that
// overlap or touch read as one.
void ReadRanges(QFile& file, const QString& path, std::vector<ByteRange> ranges,
                ImageExcerpt& excerpt) {
    std::erase_if(ranges, [&excerpt](const ByteRange& range) {
        return range.first < 0 || range.count <= 0 || range.first > excerpt.size() - range.count;
    });
    std::sort(ranges.begin(), ranges.end(),
              [](const ByteRange& a, const ByteRange& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < ranges.size();) {
        const std::int64_t first = ranges[i].first;
        std::int64_t end = first + ranges[i].count;
        for (++i; i < ranges.size() && ranges[i].first <= end; ++i) {
            end = std::max(end, ranges[i].first + ranges[i].count);
        }
        excerpt.add(first, ReadFileRange(file, path, first, end - first));
    }
}

} // namespace

FirstPhasePicture ReadFirstPhasePicture(const QString& romPath, const QString& descriptionPath,
                                        const NESColourTable& colours) {
    QFile file;
    OpenForReading(file, romPath, kMaxImageBytes);
    const RomLayout layout = ReadROMDescription(descriptionPath);
    ImageExcerpt excerpt(file.size());
    const std::vector<SheetDraw> plan = BlockSheetPlan(layout);

    // First what lies where the description says: the phase, the level
    // palettes and the tile lists. Checking the layout reads only these.
    std::vector<ByteRange> wanted{{layout.LevelOffsets[0], kLevelBytes},
                                  {layout.LevelPaletteOffset, kLevelPaletteBytes}};
    for (const SheetDraw& draw : plan) {
        for (const ByteRange& list : SheetDrawTileLists(draw)) {
            wanted.push_back(list);
        }
    }
    ReadRanges(file, romPath, wanted, excerpt);
    RequireLayoutFits(layout, excerpt, descriptionPath);

    // Then the tiles the lists name.
    wanted.clear();
    for (const SheetDraw& draw : plan) {
        const std::vector<ByteRange> tiles = SheetDrawTiles(draw, excerpt);
        wanted.insert(wanted.end(), tiles.begin(), tiles.end());
    }
    ReadRanges(file, romPath, wanted, excerpt);
    const FileStamp stamp = StampOfOpenFile(file, romPath);

    // The layout fits the image: the phase and the palettes are held.
    const LevelPaletteBytes levelPalettes = LoadLevelPalettes(
        {excerpt.find(layout.LevelPaletteOffset, kLevelPaletteBytes), kLevelPaletteBytes}, 0);
    const std::optional<QImage> sheet = BuildBlockSheet(layout, {excerpt, levelPalettes, colours});
    const LevelGrid grid =
        LoadLevel(ConstPackedLevel(excerpt.find(layout.LevelOffsets[0], kLevelBytes), kLevelBytes));
    return {DrawLevel(grid, sheet ? &*sheet : nullptr, false, 0), stamp};
}

} // namespace brickyard
