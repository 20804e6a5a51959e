// The description reader on any text, then the layout check against a fixed
// image. A layout the check passes must build its block sheet: the check is
// what stands between a description and reads outside the image.

#include "FuzzSupport.h"
#include <cstdio>

#include "core/Error.h"
#include "core/graphics/BlockSheet.h"
#include "core/rom/IniFile.h"
#include "core/rom/LayoutCheck.h"
#include "core/rom/RomDescription.h"

using namespace brickyard;

namespace {

const fuzz::SmallImage& Image() {
    static const fuzz::SmallImage image = fuzz::MakeSmallImage(3);
    return image;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const IniFile ini = IniFile::FromText(fuzz::Utf8Text(fuzz::AsBytes(data, size)));
    // What the INI writer makes of a file reads back as the same file.
    const QString text = ini.toText(u"\n");
    fuzz::Require(IniFile::FromText(text).toText(u"\n") == text,
                  "an INI file written out reads back differently");

    // Reading twice gives the same layout, or fails both times.
    RomLayout layout;
    RomLayout again;
    bool failed = false;
    try {
        layout = ReadROMDescription(ini);
    } catch (const Error& error) {
        failed = true;
        if (!error.message().endsWith(QStringLiteral(" is not a valid integer value"))) {
            std::fprintf(stderr, "%s\n", error.what());
        }
        fuzz::Require(error.message().endsWith(QStringLiteral(" is not a valid integer value")),
                      "the description reader failed with another message");
    }
    try {
        again = ReadROMDescription(ini);
    } catch (const Error&) {
        fuzz::Require(failed, "the description reader failed only the second time");
    }
    fuzz::Require(layout == again, "the description reader is not deterministic");

    const ByteArray& rom = Image().rom;
    const QStringList problems = CheckLayout(layout, rom);
    const LevelPaletteBytes palettes = LoadLevelPalettes(rom, layout.LevelPaletteOffset);
    const NESColourTable colours = LoadDefaultPalette();
    const std::optional<QImage> sheet = BuildBlockSheet(layout, {rom, palettes, colours});
    if (problems.isEmpty()) {
        fuzz::Require(sheet.has_value(), "a layout that passed the check has no block sheet");
        fuzz::Require(sheet->width() == kSheetWidth && sheet->height() == kSheetHeight,
                      "the block sheet has the wrong size");
    }
    return 0;
}
