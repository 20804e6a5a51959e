/*
 * Supplies the two tables that TileColour joins: 64 screen colours, built in or read from a
 * palette file, and the level palette bytes taken from the image. Absent input is tolerated: no
 * list or no file gives the built-in colours, and short data reads as 0. An unreadable list counts
 * as none, whereas an existing palette file that fails to read throws.
 */
#include "core/graphics/NesColours.h"

#include <QFile>
#include <QFileInfo>

#include "core/Error.h"
#include "core/Text.h"
#include "core/files/FileIO.h"
#include "core/files/FileLimits.h"

namespace brickyard {
namespace {

// Entries stand in index order, so moving one changes the colour of every later index up to its
// new place.
constexpr NESColourTable kBuiltInColours = {
    // $00..$0F
    0xFF808080,
    0xFF003DA6,
    0xFF0012B0,
    0xFF440096,
    0xFFA1005E,
    0xFFC70028,
    0xFFBA0600,
    0xFF8C1700,
    0xFF5C2F00,
    0xFF104500,
    0xFF054A00,
    0xFF00472E,
    0xFF004166,
    0xFF000000,
    0xFF050505,
    0xFF050505,
    // $10..$1F
    0xFFC7C7C7,
    0xFF0077FF,
    0xFF2155FF,
    0xFF8237FA,
    0xFFEB2FB5,
    0xFFFF2950,
    0xFFFF2200,
    0xFFD63200,
    0xFFC46200,
    0xFF358000,
    0xFF058F00,
    0xFF008A55,
    0xFF0099CC,
    0xFF212121,
    0xFF090909,
    0xFF090909,
    // $20..$2F
    0xFFFFFFFF,
    0xFF0FD7FF,
    0xFF69A2FF,
    0xFFD480FF,
    0xFFFF45F3,
    0xFFFF618B,
    0xFFFF8833,
    0xFFFF9C12,
    0xFFFABC20,
    0xFF9FE30E,
    0xFF2BF035,
    0xFF0CF0A4,
    0xFF05FBFF,
    0xFF5E5E5E,
    0xFF0D0D0D,
    0xFF0D0D0D,
    // $30..$3F
    0xFFFFFFFF,
    0xFFA6FCFF,
    0xFFB3ECFF,
    0xFFDAABEB,
    0xFFFFA8F9,
    0xFFFFABB3,
    0xFFFFD2B0,
    0xFFFFEFA6,
    0xFFFFF79C,
    0xFFD7E895,
    0xFFA6EDAF,
    0xFFA2F2DA,
    0xFF99FFFC,
    0xFFDDDDDD,
    0xFF111111,
    0xFF111111,
};

} // namespace

NESColourTable LoadDefaultPalette() {
    return kBuiltInColours;
}

NESColourTable LoadPaletteFile(const PaletteList& paletteList, const QString& paletteFileName) {
    // Not QFile::exists: it is true for a folder, and the Palettes folder is
    // what the setting names when no line of the list applies.
    const QFileInfo file(paletteFileName);
    // The list only has to be present; its lines are not consulted here.
    if (!paletteList || !file.isFile()) {
        return LoadDefaultPalette();
    }
    // Names are kept in the palette folder, and so are links there: one
    // leading out of it (to any file the user may read) is not followed.
    if (file.isSymLink() && !file.canonicalFilePath().startsWith(
                                QFileInfo(file.absolutePath()).canonicalFilePath() + u'/')) {
        // Both paths are canonical, and the added slash makes a sibling such as Palettes2 count as
        // outside Palettes.
        return LoadDefaultPalette();
    }
    const ByteArray bytes = ReadWholeFile(paletteFileName, kMaxPaletteFileBytes);
    // Returning Colour instead of a byte keeps the shifts below in unsigned 32-bit arithmetic.
    const auto byteAt = [&bytes](std::size_t i) -> Colour {
        return i < bytes.size() ? bytes[i] : 0;
    };
    NESColourTable colours{};
    for (std::size_t n = 0; n < colours.size(); ++n) {
        // Bytes FF 22 00 become 0xFFFF2200.
        colours[n] = 0xFF000000u | byteAt(3 * n) << 16 | byteAt(3 * n + 1) << 8 | byteAt(3 * n + 2);
    }
    return colours;
}

PaletteList LoadPaletteList(const QString& path) {
    if (!QFile::exists(path)) {
        return std::nullopt;
    }
    QString text;
    try {
        text = ReadWholeTextFile(path, kMaxPaletteListBytes);
    } catch (const Error&) {
        return std::nullopt;
    }
    QStringList lines;
    for (const QStringView line : SplitLines(text)) {
        // toString copies the characters, so the lines outlive the local text.
        lines.append(line.toString());
    }
    return lines;
}

LevelPaletteBytes LoadLevelPalettes(std::span<const std::uint8_t> rom, std::int64_t offset) {
    LevelPaletteBytes palettes{};
    for (std::size_t k = 0; k < palettes.size(); ++k) {
        const std::int64_t at = offset + static_cast<std::int64_t>(k);
        // Signed 64-bit positions let a negative offset fail the test instead of wrapping. Each
        // byte is checked alone: an offset 5 bytes before the end fills 5 entries and leaves 27 at
        // 0.
        if (at >= 0 && at < static_cast<std::int64_t>(rom.size())) {
            palettes[k] = rom[static_cast<std::size_t>(at)];
        }
    }
    return palettes;
}

} // namespace brickyard
