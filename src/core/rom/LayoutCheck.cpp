/*
 * Checks that the places a description names for the editor's data lie inside a ROM image, and
 * words what does not fit as translated sentences. CheckLayout first asks NotAnImage whether the
 * file holds any of the directly named ranges; if it is far too short, that one line is the whole
 * answer. Otherwise a Checker gathers problems in order: phase count, phases, palette, lives byte,
 * then the tile lists and tiles of each sheet draw. RequireLayoutFits runs the same checks and
 * turns what they find into a thrown Error.
 */
#include "core/rom/LayoutCheck.h"

#include <algorithm>
#include <optional>

#include <QCoreApplication>

#include "core/Error.h"
#include "core/Text.h"
#include "core/rom/BlockSheetPlan.h"
#include "core/rom/LevelCodec.h"

namespace brickyard {
namespace {

QString hex(std::int64_t value) {
    // The sign is taken off first so that it lands before the dollar: -16 gives "-$10" and 255
    // gives "$FF".
    if (value < 0) {
        return QStringLiteral("-$%1").arg(-value, 0, 16).toUpper();
    }
    return QStringLiteral("$%1").arg(value, 0, 16).toUpper();
}

// Collects the problems of one CheckLayout run. It keeps the image's size and not its bytes, so it
// can judge ranges but not contents.
class Checker {
public:
    explicit Checker(const ImageBytes& rom) : size_(rom.size()) {}

    // The end may equal the size: in an image of 100 bytes, 48 bytes at offset 52 fit and at 53 do
    // not. The sum is made in 64 bits, so an offset near the 32-bit limit does not wrap.
    bool fits(std::int64_t first, std::int64_t count) const {
        return first >= 0 && first + count <= size_;
    }

    // Adds a problem unless the bytes lie inside the image; the same text is
    // reported once. `what` names the entry; it is asked for only when the
    // bytes do not fit, since nearly all do.
    template <typename Describe>
    void require(std::int64_t first, std::int64_t count, Describe&& what) {
        if (fits(first, count)) {
            return;
        }
        // Whole sentences, so that each language words them its own way.
        const QString entry = what();
        const QString from = hex(first);
        // The message names the last byte itself, hence the minus one: 48 bytes at 256 read as
        // $100..$12F.
        const QString to = hex(first + count - 1);
        if (first < 0) {
            add(count == 1
                    ? QCoreApplication::translate("brickyard::Errors", "%1: offset %2 is negative")
                          .arg(entry, from)
                    : QCoreApplication::translate("brickyard::Errors",
                                                  "%1: offsets %2..%3 are negative")
                          .arg(entry, from, to));
        } else {
            // The arg call with several strings fills its markers in one pass; the size then takes
            // the lowest marker left, %3 here and %4 in the plural text.
            add(count == 1
                    ? QCoreApplication::translate("brickyard::Errors",
                                                  "%1: offset %2 lies outside the image (%3 bytes)")
                          .arg(entry, from)
                          .arg(size_)
                    : QCoreApplication::translate(
                          "brickyard::Errors",
                          "%1: offsets %2..%3 lie outside the image (%4 bytes)")
                          .arg(entry, from, to)
                          .arg(size_));
        }
    }

    // Several draws can name the same tile and so produce equal texts. The linear search drops the
    // repeats and keeps the order in which problems were found.
    void add(const QString& problem) {
        if (!problems_.contains(problem)) {
            problems_.append(problem);
        }
    }

    QStringList problems() const { return problems_; }

private:
    std::int64_t size_;
    QStringList problems_;
};

// Whether any range the layout names directly (the phases, the level
// palette, the starting-lives byte, the tile lists) lies inside the image,
// and the end of the furthest of them.
struct LayoutReach {
    // One range wholly inside is enough to treat the file as an image and report entry by entry.
    bool anyInside = false;
    // One past the last byte of the furthest range; stays 0 when no range starts at zero or above.
    std::int64_t end = 0;
};

// Works from the image's size alone. The tiles that the lists name are left out, because finding
// them takes the image's bytes.
LayoutReach ReachOf(const RomLayout& layout, std::int64_t size) {
    LayoutReach reach;
    const auto take = [&reach, size](std::int64_t first, std::int64_t count) {
        // A negative offset says nothing about how long the file must be, so it neither raises the
        // end nor counts as inside.
        if (first < 0) {
            return;
        }
        reach.end = std::max(reach.end, first + count);
        reach.anyInside = reach.anyInside || first + count <= size;
    };
    // The count may lie outside the permitted range; clamping keeps the index below kMaxLevels and
    // makes a negative count an empty loop.
    const int levels = std::clamp(layout.NumberOfLevels, 0, kMaxLevels);
    for (int n = 0; n < levels; ++n) {
        take(layout.LevelOffsets[static_cast<std::size_t>(n)], kLevelBytes);
    }
    take(layout.LevelPaletteOffset, kLevelPaletteBytes);
    take(layout.StartingLivesOffset, 1);
    for (const SheetDraw& draw : BlockSheetPlan(layout)) {
        for (const ByteRange& list : SheetDrawTileLists(draw)) {
            take(list.first, list.count);
        }
    }
    return reach;
}

// The one problem of a file in which nothing the description names lies (a
// level data file, a text file): one line instead of one per entry.
std::optional<QString> NotAnImage(const RomLayout& layout, const ImageBytes& rom) {
    const LayoutReach reach = ReachOf(layout, rom.size());
    // With nothing inside, the end can be within the size only if it stayed 0, that is, if the
    // offsets are negative. A needed length would mean nothing then, so CheckLayout goes on to
    // name the entries.
    if (reach.anyInside || reach.end <= rom.size()) {
        return std::nullopt;
    }
    return QCoreApplication::translate(
               "brickyard::Errors",
               "not a ROM image: %1 bytes; the description needs at least %2 bytes")
        .arg(rom.size())
        .arg(reach.end);
}

} // namespace

QStringList CheckLayout(const RomLayout& layout, const ImageBytes& rom) {
    if (const std::optional<QString> noImage = NotAnImage(layout, rom)) {
        return {*noImage};
    }
    Checker check(rom);
    // A wrong count does not end the check: 120 is reported here, and the first kMaxLevels phases
    // are still checked below.
    if (layout.NumberOfLevels < 1 || layout.NumberOfLevels > kMaxLevels) {
        // Quoted as written: a value too large for a number reads as 0.
        const QString written = layout.NumberOfLevelsText.isEmpty()
                                    ? QString::number(layout.NumberOfLevels)
                                    : layout.NumberOfLevelsText;
        // Both values go into one arg call, since the text as written could itself contain a
        // marker such as %2, which a second call would replace.
        check.add(QCoreApplication::translate(
                      "brickyard::Errors",
                      "[General] NumberOfLevels = %1: the editor needs 1 to %2 phases")
                      .arg(written, QString::number(kMaxLevels)));
    }
    const int levels = std::clamp(layout.NumberOfLevels, 0, kMaxLevels);
    for (int n = 0; n < levels; ++n) {
        const std::int64_t offset = layout.LevelOffsets[static_cast<std::size_t>(n)];
        // Sections count from 0 and phases from 1, so n = 4 is worded as [Level4], phase 5.
        check.require(offset, kLevelBytes, [n] {
            return QCoreApplication::translate("brickyard::Errors",
                                               "[Level%1] Offset (phase %2, %3 bytes)")
                .arg(n)
                .arg(n + 1)
                .arg(kLevelBytes);
        });
    }
    check.require(layout.LevelPaletteOffset, kLevelPaletteBytes, [] {
        return QCoreApplication::translate("brickyard::Errors",
                                           "[Palette] LevelPalette (%1 level palette bytes)")
            .arg(kLevelPaletteBytes);
    });
    check.require(layout.StartingLivesOffset, 1, [] {
        return QCoreApplication::translate("brickyard::Errors",
                                           "[General] StartingLives (the starting-lives byte)");
    });

    for (const SheetDraw& draw : BlockSheetPlan(layout)) {
        // Borrows draw by reference, which holds because require calls its describer before it
        // returns or not at all.
        const auto entry = [&draw] {
            return QStringLiteral("[Block%1] %2").arg(draw.block).arg(QLatin1String(draw.field));
        };
        for (const ByteRange& list : SheetDrawTileLists(draw)) {
            check.require(list.first, list.count, [&] {
                return QCoreApplication::translate("brickyard::Errors",
                                                   "%1 (tile list of %2 bytes)")
                    .arg(entry())
                    .arg(list.count);
            });
        }
        // From here the image's bytes matter and not just its size, because the tile numbers stand
        // in the lists.
        const std::vector<ByteRange> tiles = SheetDrawTiles(draw, rom);
        // A replaced bottom row's two tiles come last; they are named by
        // their own keys, since the tile list does not hold them.
        const bool bottomTiles =
            draw.kind == SheetDraw::Kind::Block && draw.replaceBottom && !draw.useWholeList;
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            const ByteRange& tile = tiles[i];
            check.require(tile.first, tile.count, [&] {
                QString source = entry();
                // Adding 2 to i, instead of taking 2 from the size, avoids unsigned wrap-around
                // when there are fewer than two tiles. With six tiles, index 4 is LadderBelowByte1
                // and index 5 is LadderBelowByte2.
                if (bottomTiles && i + 2 >= tiles.size()) {
                    source = QStringLiteral("[Block%1] %2")
                                 .arg(draw.block)
                                 .arg(QLatin1String(i + 2 == tiles.size() ? "LadderBelowByte1"
                                                                          : "LadderBelowByte2"));
                }
                const QString table = draw.kind == SheetDraw::Kind::Block
                                          ? QStringLiteral("[PatternTable] PatternTableStart")
                                          : QStringLiteral("[PatternTable] SpritePatternTable");
                // Works the tile number back from its address: a tile that starts 5 * kTileBytes
                // past the table's start is shown as $5.
                const std::int64_t number = (tile.first - draw.patternTable) / kTileBytes;
                return QCoreApplication::translate("brickyard::Errors",
                                                   "%1 names tile %2 of %3 (%4 bytes)")
                    .arg(source, hex(number), table)
                    .arg(kTileBytes);
            });
        }
    }
    return check.problems();
}

void RequireLayoutFits(const RomLayout& layout, const ImageBytes& rom,
                       const QString& descriptionPath) {
    // Asked before CheckLayout so that this case gets its own sentence. CheckLayout would return
    // the same text as a one-item list, which could not be told apart from an ordinary problem.
    if (const std::optional<QString> noImage = NotAnImage(layout, rom)) {
        // One line, as a script's log wants it.
        throw Error(QCoreApplication::translate(
                        "brickyard::Errors",
                        "Brickyard cannot use this file with the description file %1: %2.")
                        .arg(DisplayPath(descriptionPath), *noImage));
    }
    const QStringList problems = CheckLayout(layout, rom);
    if (!problems.isEmpty()) {
        // The problems follow a blank line, one to a line, in the order CheckLayout found them.
        throw Error(QCoreApplication::translate(
                        "brickyard::Errors",
                        "Brickyard cannot use this ROM image with the description file "
                        "%1:\n\n%2")
                        .arg(DisplayPath(descriptionPath), problems.join(u'\n')));
    }
}

} // namespace brickyard
