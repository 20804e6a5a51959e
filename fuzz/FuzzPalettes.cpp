// The palette list and palette file readers on any bytes, and the settings
// step that turns a line of the list into the palette in use.

#include <cstdio>

#include <QDir>
#include <QFileInfo>

#include "FuzzSupport.h"
#include "core/Error.h"
#include "core/Text.h"
#include "core/graphics/NesColours.h"
#include "core/settings/ProgramFiles.h"
#include "core/settings/Settings.h"

using namespace brickyard;

namespace {

// A program folder whose Palettes folder holds the input as pal.dat beside a
// palette "ours.pal" that lines may name.
const QString& ProgramDir() {
    static const QString dir = [] {
        const QString path = fuzz::ScratchPath(QStringLiteral("program"));
        fuzz::Require(QDir().mkpath(PalettesFolder(path)), "cannot make the Palettes folder");
        ByteArray palette(kPaletteFileBytes);
        for (std::size_t i = 0; i < palette.size(); ++i) {
            palette[i] = static_cast<std::uint8_t>(255 - i);
        }
        fuzz::WriteFileBytes(PalettesFolder(path) + QStringLiteral("ours.pal"), palette);
        return path;
    }();
    return dir;
}

// The colours a palette file of these bytes gives: missing bytes are 0.
NESColourTable ColoursOf(std::span<const std::uint8_t> bytes) {
    const auto at = [&bytes](std::size_t i) -> Colour { return i < bytes.size() ? bytes[i] : 0; };
    NESColourTable colours{};
    for (std::size_t n = 0; n < colours.size(); ++n) {
        colours[n] = 0xFF000000u | at(3 * n) << 16 | at(3 * n + 1) << 8 | at(3 * n + 2);
    }
    return colours;
}

// Checks the lines against the text: no line holds a break, the lines joined
// give the text without its breaks, and there is one line per break plus one
// for an unterminated last line.
void CheckLines(const QStringList& lines, const QString& text) {
    qsizetype breaks = 0;
    QString joined;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' || text[i] == u'\n') {
            ++breaks;
            if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
                ++i;
            }
        } else {
            joined += text[i];
        }
    }
    const bool openLast = !text.isEmpty() && !text.endsWith(u'\r') && !text.endsWith(u'\n');
    fuzz::Require(lines.size() == breaks + (openLast ? 1 : 0),
                  "the palette list has the wrong lines");
    fuzz::Require(lines.join(QString()) == joined, "the palette list lost or gained text");
    for (const QString& line : lines) {
        fuzz::Require(!line.contains(u'\r') && !line.contains(u'\n'),
                      "a palette list line holds a line break");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> input = fuzz::AsBytes(data, size);
    const QString listPath = PaletteListPath(ProgramDir());
    fuzz::WriteFileBytes(listPath, input);

    const PaletteList list = LoadPaletteList(listPath);
    fuzz::Require(list.has_value(), "a readable palette list did not load");
    CheckLines(*list, fuzz::Utf8Text(input));
    fuzz::Require(!LoadPaletteList(fuzz::ScratchPath(QStringLiteral("none.dat"))).has_value(),
                  "a missing palette list loaded");

    // The same bytes as a palette file.
    fuzz::Require(LoadPaletteFile(list, listPath) == ColoursOf(input),
                  "the palette file gave other colours than its bytes");
    fuzz::Require(LoadPaletteFile(std::nullopt, listPath) == LoadDefaultPalette(),
                  "a palette file was used without a palette list");

    // Each of the first lines, and indices that name no line, as the setting.
    const auto lines = static_cast<std::int32_t>(list->size());
    for (std::int32_t index = -1; index <= std::min(lines, 8); ++index) {
        QString name;
        if (index >= 0 && index < lines) {
            const QString& line = list->at(index);
            name = line.left(line.indexOf(u':') < 0 ? line.size() : line.indexOf(u':'));
        }
        // A name is a plain file name in the Palettes folder; one that would
        // lead elsewhere names no file, as an empty one does.
        const QStringView trimmed = TrimBlanks(name);
        if (trimmed.contains(u'/') || trimmed.contains(u'\\') || trimmed == u"." ||
            trimmed == u"..") {
            name.clear();
        }
        Settings settings(QString(), ProgramDir());
        settings.setPaletteIndex(index);
        try {
            settings.applyPaletteSetting();
        } catch (const Error& error) {
            std::fprintf(stderr, "%s\n", error.what());
            fuzz::Fail("resolving the palette setting failed");
        }
        const QString expected = TrimBlanks(PalettesFolder(ProgramDir()) + name).toString();
        fuzz::Require(settings.paletteFileName() == expected, "the palette file name is wrong");
        fuzz::Require(QFileInfo(expected).isDir() ||
                          QFileInfo(expected).absolutePath() ==
                              QFileInfo(PalettesFolder(ProgramDir())).absolutePath(),
                      "the palette file lies outside the Palettes folder");
        const NESColourTable colours = QFileInfo(expected).isFile()
                                           ? ColoursOf(fuzz::ReadFileBytes(expected))
                                           : LoadDefaultPalette();
        fuzz::Require(settings.colours() == colours, "the palette setting gave other colours");
    }
    return 0;
}
