/*
 * Compares two images, or an image with what a patch makes of it, and reports the changes as text
 * or JSON. RunDiff checks the arguments and hands them to Diff, which opens the first image,
 * obtains one ImageDifference by either route and passes it to a printer. Both printers walk the
 * same three parts: cells by phase, starting lives, and runs of bytes elsewhere. The exit status
 * comes from whether that difference is empty, and RunDiff maps an Error to a status of its own.
 */
#include "cli/Commands.h"

#include <QLocale>
#include <QTextStream>

#include "cli/CommandLine.h"
#include "core/Error.h"
#include "core/compare/ImageComparison.h"
#include "core/compare/PatchPreview.h"
#include "core/files/FileIO.h"
#include "core/files/FileLimits.h"
#include "core/patch/Patch.h"

namespace brickyard::cli {
namespace {

// Exit statuses of diff, as diff(1) has them.
constexpr int kExitSame = 0;
constexpr int kExitDiffer = 1;
constexpr int kExitTrouble = 2;

// One object in the documented key order, written by hand since
// QJsonDocument sorts keys; every value is a whole number.
QString DifferenceJson(const ImageDifference& difference) {
    // All three keys are written even when nothing changed: phases and elsewhere are then empty
    // arrays and lives is null, so a reader need not test whether a key is there.
    QString text;
    QTextStream out(&text);
    out << "{\"phases\": [";
    for (std::size_t p = 0; p < difference.phases.size(); ++p) {
        const PhaseChange& change = difference.phases[p];
        // The separator goes before each entry but the first, which leaves no trailing comma.
        // Phases, rows and columns are counted from 0 inside and from 1 in the output, so the
        // first cell is row 1, column 1.
        out << (p ? ", " : "") << "{\"phase\": " << change.phase + 1 << ", \"cells\": [";
        const std::vector<CellChange> cells = change.cells();
        for (std::size_t c = 0; c < cells.size(); ++c) {
            // int{} has the stream write a number where a byte-sized type could go out as a
            // character, and it does not compile for a type that would not fit.
            const CellChange& cell = cells[c];
            out << (c ? ", " : "") << "{\"row\": " << cell.row + 1
                << ", \"column\": " << cell.column + 1 << ", \"from\": " << int{cell.from}
                << ", \"to\": " << int{cell.to} << '}';
        }
        out << "]}";
    }
    out << "],\n \"lives\": ";
    if (difference.lives) {
        out << "{\"from\": " << int{difference.lives->from}
            << ", \"to\": " << int{difference.lives->to} << '}';
    } else {
        out << "null";
    }
    out << ",\n \"elsewhere\": [";
    for (std::size_t r = 0; r < difference.elsewhere.size(); ++r) {
        // Offsets go out as they are, without the + 1 that phases, rows and columns get.
        const ByteRun& run = difference.elsewhere[r];
        out << (r ? ", " : "") << "{\"offset\": " << run.offset << ", \"length\": " << run.length
            << '}';
    }
    out << "]}";
    return text;
}

void PrintDifference(const ImageDifference& difference) {
    // A fixed locale groups digits the same on each machine: 1234 bytes print as 1,234 whatever
    // the user's own settings are.
    const QLocale english(QLocale::English);
    const auto plural = [](qint64 n, const char* one, const char* many) {
        return QString::fromLatin1(n == 1 ? one : many);
    };
    for (const PhaseChange& change : difference.phases) {
        const std::vector<CellChange> cells = change.cells();
        // The count picks the noun as well: one change gives "1 cell changed", two give "2 cells
        // changed".
        const auto count = static_cast<qint64>(cells.size());
        PrintLine(QStringLiteral("Phase %1: %2 %3 changed")
                      .arg(change.phase + 1)
                      .arg(count)
                      .arg(plural(count, "cell", "cells")));
        for (const CellChange& cell : cells) {
            PrintLine(QStringLiteral("  row %1, column %2: %3 -> %4")
                          .arg(cell.row + 1)
                          .arg(cell.column + 1)
                          .arg(int{cell.from})
                          .arg(int{cell.to}));
        }
    }
    if (difference.lives) {
        PrintLine(QStringLiteral("Starting lives: %1 -> %2")
                      .arg(int{difference.lives->from})
                      .arg(int{difference.lives->to}));
    }
    if (!difference.elsewhere.empty()) {
        const std::int64_t bytes = difference.elsewhereBytes();
        // The first call fills %1 and %2 together and the next ones take the lowest marker left,
        // so the order of the calls matters: "Elsewhere: 1,234 bytes in 2 runs".
        PrintLine(
            QStringLiteral("Elsewhere: %1 %2 in %3 %4")
                .arg(english.toString(qlonglong{bytes}), plural(bytes, "byte", "bytes"))
                .arg(difference.elsewhere.size())
                .arg(plural(static_cast<qint64>(difference.elsewhere.size()), "run", "runs")));
        for (const ByteRun& run : difference.elsewhere) {
            // The offset appears in decimal and in hexadecimal, ungrouped so that it can be
            // copied: 26 gives "offset 26 (0x1A)".
            PrintLine(QStringLiteral("  offset %1 (0x%2), %3 %4")
                          .arg(run.offset)
                          .arg(QString::number(run.offset, 16).toUpper())
                          .arg(english.toString(qlonglong{run.length}),
                               plural(run.length, "byte", "bytes")));
        }
    }
}

int Diff(const CommandLine& line, const QCommandLineOption& jsonOption,
         const QCommandLineOption& patchOption) {
    // Empty without --description, in which case the description is chosen for A.
    const QString description = DescriptionPath(line);
    // Opened through the document, so the description is checked against
    // each image before anything is read at its offsets.
    const auto first = OpenDocument(line.positional(0), description, LoadDefaultPalette());
    ImageDifference difference;
    // With a patch there is no second file to open. Otherwise B gets the path of the description A
    // was opened with, and a path handed over counts as given, so none is chosen for B by its own
    // size or CRC-32.
    if (line.isSet(patchOption)) {
        const ByteArray patch = ReadWholeFile(line.value(patchOption), kMaxPatchBytes);
        difference = PreviewPatch(first->layout(), first->bytes(), patch).difference;
    } else {
        // One description for both, so that their phases are compared alike.
        const auto second =
            OpenDocument(line.positional(1), first->descriptionFileName(), LoadDefaultPalette());
        difference = CompareImages(first->layout(), first->bytes(), second->bytes());
    }
    // Printing starts only when both sides have been read and compared, so an image that cannot be
    // opened leaves standard output empty.
    if (line.isSet(jsonOption)) {
        // Numbers only, on lines of their own.
        QTextStream(stdout) << DifferenceJson(difference) << '\n';
    } else {
        PrintDifference(difference);
    }
    return difference.isEmpty() ? kExitSame : kExitDiffer;
}

} // namespace

int RunDiff(const QStringList& arguments) {
    CommandLine line(QStringLiteral("diff"),
                     QStringLiteral("Compares two ROM images of one description, or an image "
                                    "with what a patch would make of it: the changed cells of "
                                    "each phase, the starting lives, and the runs of bytes that "
                                    "differ elsewhere. Exits with 0 when they are the same, 1 "
                                    "when they differ, 2 on an error."));
    line.addPositional(QStringLiteral("A"), QStringLiteral("The first ROM image."));
    line.addOptionalPositional(QStringLiteral("B"),
                               QStringLiteral("The second ROM image (not with --patch)."));
    const QCommandLineOption jsonOption(QStringLiteral("json"),
                                        QStringLiteral("Print one JSON object."));
    const QCommandLineOption patchOption(
        QStringLiteral("patch"),
        QStringLiteral("Compare A with what this IPS or BPS patch makes of it."),
        QStringLiteral("file"));
    line.addOption(jsonOption);
    line.addOption(patchOption);
    line.addOption(DescriptionOption());
    // Help was asked for and printed, which ends with status 0 although nothing was compared.
    if (!line.parse(arguments)) {
        return kExitSame;
    }
    // The two sides are equal when both B and --patch are given or when neither is; whether
    // --patch is set then tells which message applies. An empty B counts as left out.
    if (line.isSet(patchOption) == !line.positional(1).isEmpty()) {
        throw UsageError(line.isSet(patchOption) ? QStringLiteral("Give B or --patch, not both.")
                                                 : QStringLiteral("Missing argument: B."),
                         QStringLiteral("diff"));
    }
    // A patch read as an image would only tell what of the description it
    // cannot hold.
    if (PatchFormatOfName(line.positional(1))) {
        // One arg() call fills both places of %1 with the name.
        throw UsageError(
            QStringLiteral("%1 is a patch: give it as --patch %1 to compare A with what it makes.")
                .arg(line.positional(1)),
            QStringLiteral("diff"));
    }
    // Only the comparison is inside the try. A UsageError from parse or from the checks above goes
    // on to the caller.
    try {
        return Diff(line, jsonOption, patchOption);
    } catch (const Error& error) {
        // Status 1 means "they differ" here, so an error takes 2.
        PrintError(error.message());
        return kExitTrouble;
    }
}

} // namespace brickyard::cli
