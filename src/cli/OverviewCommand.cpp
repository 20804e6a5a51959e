/*
 * Draws all phases of an image into one PNG. The picture's size is worked out from the phase
 * count, columns and scale and held against a memory limit first; only then are the phases loaded,
 * drawn unscaled into one picture and handed to the PNG writer with the scale.
 */
#include <vector>

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "core/graphics/Overview.h"
#include "core/rom/RomLayout.h"

namespace brickyard::cli {
namespace {

// The largest picture the command writes, as 32-bit pixels: Qt's own
// readers refuse anything larger by default, and it keeps the two copies
// the writer makes within a desktop's memory.
constexpr qint64 kMaxPictureBytes = qint64{256} * 1024 * 1024;

} // namespace

int RunOverview(const QStringList& arguments) {
    CommandLine line(QStringLiteral("overview"),
                     QStringLiteral("Writes every phase, as render draws it without grid lines, "
                                    "into one PNG file: left to right, then top to bottom."));
    AddPictureOptions(line);
    const QCommandLineOption columnsOption(QStringLiteral("columns"),
                                           QStringLiteral("Phases to a row, 1 to %1 (default %2).")
                                               .arg(kMaxLevels)
                                               .arg(kDefaultOverviewColumns),
                                           QStringLiteral("c"),
                                           QString::number(kDefaultOverviewColumns));
    line.addOption(columnsOption);
    if (!line.parse(arguments)) {
        return kExitDone;
    }
    const int scale = line.number(ScaleOption(), kMinScale, kMaxScale);
    // More columns than the image has phases are accepted here, because the phase count is not
    // known until the document is open.
    const int columns = line.number(columnsOption, 1, kMaxLevels);
    const QString output = PictureOutput(line);

    const auto document = OpenDocument(line.positional(0), DescriptionPath(line), Colours(line));
    const int phases = document->phaseCount();
    const QSize size = OverviewSize(phases, columns) * scale;
    // Starting from qint64 makes the whole product 64-bit, so a huge size cannot wrap round and
    // slip under the limit. At 4 bytes a pixel, 8192 x 8192 comes to exactly 256 MiB and is still
    // allowed; one more row is refused.
    if (qint64{size.width()} * size.height() * 4 > kMaxPictureBytes) {
        throw UsageError(QStringLiteral("The overview of %1 phases, %2 to a row at scale %3, would "
                                        "be %4 x %5 pixels; Brickyard writes at most %6 MiB of "
                                        "pixels. Choose fewer columns or a smaller scale.")
                             .arg(phases)
                             .arg(columns)
                             .arg(scale)
                             .arg(size.width())
                             .arg(size.height())
                             .arg(kMaxPictureBytes / (1024 * 1024)),
                         QStringLiteral("overview"));
    }
    std::vector<LevelGrid> grids;
    grids.reserve(static_cast<std::size_t>(phases));
    for (int phase = 0; phase < phases; ++phase) {
        // The position in the vector is the phase index, and it decides the cell in the picture,
        // so no phase may be skipped or reordered.
        grids.push_back(LoadLevel(document->phaseBytes(phase)));
    }
    WritePng(DrawOverview(grids, document->blockSheet(), columns), scale, output);
    return kExitDone;
}

} // namespace brickyard::cli
