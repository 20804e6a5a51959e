/*
 * Renders an image's level view, block sheet or block picker to a PNG file. The three commands
 * share the same picture options and the same course: check the numbers and the output, open the
 * document with the colours chosen on the command line, let it draw, then pass the picture and
 * scale to the PNG writer. The image itself is only read.
 */
#include "cli/Commands.h"

#include "cli/CommandLine.h"
#include "core/Error.h"
#include "core/graphics/LevelRenderer.h"

namespace brickyard::cli {

int RunRender(const QStringList& arguments) {
    CommandLine line(QStringLiteral("render"),
                     QStringLiteral("Writes the level view of a phase, as stored in the image, "
                                    "to a PNG file."));
    AddPictureOptions(line);
    const QCommandLineOption gridlines(QStringLiteral("gridlines"),
                                       QStringLiteral("Draw the grid lines."));
    // The help text, the default and the range check further down use the same constants, so they
    // stay in step when a colour is added.
    const QCommandLineOption gridColour(
        QStringLiteral("grid-colour"),
        QStringLiteral("Grid-line colour, 0 to %1 as in the preferences (default %2).")
            .arg(kGridlineColourCount - 1)
            .arg(kDefaultGridlineColour),
        QStringLiteral("i"), QString::number(kDefaultGridlineColour));
    line.addOption(PhaseOption());
    line.addOption(gridlines);
    line.addOption(gridColour);
    if (!line.parse(arguments)) {
        return kExitDone;
    }
    const int scale = line.number(ScaleOption(), kMinScale, kMaxScale);
    const int phase = PhaseNumber(line);
    const int colour = line.number(gridColour, 0, kGridlineColourCount - 1);
    const QString output = PictureOutput(line);

    const auto document = OpenDocument(line.positional(0), DescriptionPath(line), Colours(line));
    // levelPicture takes no phase and draws the document's current one, so the jump has to come
    // first.
    document->jumpTo(PhaseIndex(line, *document, phase));
    // The colour is passed even without --gridlines; the flag alone decides whether lines are
    // drawn. The value was held to the list of colours before it is narrowed to a byte.
    WritePng(document->levelPicture(line.isSet(gridlines), static_cast<std::uint8_t>(colour)),
             scale, output);
    return kExitDone;
}

int RunSheet(const QStringList& arguments) {
    CommandLine line(QStringLiteral("sheet"),
                     QStringLiteral("Writes the sheet of every block picture (16 x 4 cells) to a "
                                    "PNG file."));
    AddPictureOptions(line);
    if (!line.parse(arguments)) {
        return kExitDone;
    }
    const int scale = line.number(ScaleOption(), kMinScale, kMaxScale);
    const QString output = PictureOutput(line);

    const auto document = OpenDocument(line.positional(0), DescriptionPath(line), Colours(line));
    // The document returns a null sheet when the block pictures could not be drawn. This must be
    // tested before the pointer is dereferenced below.
    if (document->blockSheet() == nullptr) {
        throw Error(QStringLiteral("Brickyard could not draw the block pictures of this ROM "
                                   "image."));
    }
    WritePng(*document->blockSheet(), scale, output);
    return kExitDone;
}

int RunPicker(const QStringList& arguments) {
    CommandLine line(QStringLiteral("picker"),
                     QStringLiteral("Writes the block picker, with the selected block type "
                                    "framed, to a PNG file."));
    AddPictureOptions(line);
    const QCommandLineOption selected(
        QStringLiteral("selected"),
        QStringLiteral("Block type to frame, 0 to %1 (default 0).").arg(kBlockTypes - 1),
        QStringLiteral("t"), QStringLiteral("0"));
    line.addOption(selected);
    if (!line.parse(arguments)) {
        return kExitDone;
    }
    const int scale = line.number(ScaleOption(), kMinScale, kMaxScale);
    // Types are numbered from 0, unlike phases, so the value goes to pickerPicture without an
    // offset.
    const int block = line.number(selected, 0, kBlockTypes - 1);
    const QString output = PictureOutput(line);

    const auto document = OpenDocument(line.positional(0), DescriptionPath(line), Colours(line));
    WritePng(document->pickerPicture(block), scale, output);
    return kExitDone;
}

} // namespace brickyard::cli
