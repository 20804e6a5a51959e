/*
 * Checks a screenshot pixel by pixel against a picture drawn from the image's own data: the
 * palettes, the block sheet made with them, and the phase's grid. Inside the level's columns the
 * drawn level is expected, beside them the backdrop colour.
 */
#include "DemoScreen.h"

#include <optional>

#include "core/graphics/BlockSheet.h"
#include "core/graphics/LevelRenderer.h"
#include "core/rom/LevelCodec.h"

namespace brickyard::fixtures {

int DemoScreenDifferences(const QImage& screen, const ByteArray& image, const RomLayout& layout,
                          int phase, const NESColourTable& colours, QStringList& found) {
    constexpr int kLevelLeft = 32;
    constexpr int kScreenWidth = 256;
    const QRect livesDigit(8, 8, 8, 8);
    const QImage shown = screen.convertToFormat(QImage::Format_RGB32);
    const LevelPaletteBytes levelPalettes = LoadLevelPalettes(image, layout.LevelPaletteOffset);
    const std::optional<QImage> sheet = BuildBlockSheet(layout, {image, levelPalettes, colours});
    const Colour backdrop = TileColour(levelPalettes, colours, 0, 0);
    const auto at = static_cast<std::size_t>(layout.LevelOffsets[static_cast<std::size_t>(phase)]);
    const LevelGrid grid = LoadLevel(ConstPackedLevel(image.data() + at, kLevelBytes));
    const QImage level = DrawLevel(grid, sheet ? &*sheet : nullptr, false, 0);
    // FCEUX leaves out as many lines at the top as at the bottom.
    const int firstLine = (240 - shown.height()) / 2;
    int differences = 0;
    for (int y = 0; y < shown.height(); ++y) {
        const int line = firstLine + y;
        for (int x = 0; x < kScreenWidth && x < shown.width(); ++x) {
            if (livesDigit.contains(x, line)) {
                continue;
            }
            const bool inLevel = x >= kLevelLeft && x < kLevelLeft + kLevelWidth;
            // Pixels of an RGB32 image read back with their alpha bits set, so the expected colour
            // needs them too.
            const QRgb expected =
                (inLevel ? level.pixel(x - kLevelLeft, line) : backdrop) | 0xFF000000u;
            const QRgb seen = shown.pixel(x, y);
            // The count rises before it is held against 5, so later differences still count but
            // are not described.
            if (seen != expected && ++differences <= 5) {
                found.append(QStringLiteral("screen pixel (%1, %2) is %3, the editor's %4")
                                 .arg(x)
                                 .arg(line)
                                 .arg(seen, 0, 16)
                                 .arg(expected, 0, 16));
            }
        }
    }
    return differences;
}

} // namespace brickyard::fixtures
