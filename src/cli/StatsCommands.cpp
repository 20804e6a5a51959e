/*
 * Counts the blocks in a ROM image's phases and prints either the counts or the broken rules, as
 * text or JSON. RunStats and CheckRules both start from CountImage, which loads, checks and
 * counts, and then hand the finished CountedImage to the printing functions, which only read it.
 * Phase numbers are zero-based inside and gain one on the way into the JSON and the stats table.
 * RunStats lets an Error pass to its caller, while CheckRules turns it into an exit status.
 */
#include "cli/Commands.h"

#include <limits>
#include <optional>
#include <vector>

#include "cli/CommandLine.h"
#include "core/Error.h"
#include "core/files/FileIO.h"
#include "core/files/FileLimits.h"
#include "core/rom/ImageStatistics.h"
#include "core/rom/LayoutCheck.h"
#include "core/rom/RomDescription.h"

namespace brickyard::cli {
namespace {

// Kept together because CellsJson needs the bytes again after the counting, along with the
// layout's offsets and rules.
struct CountedImage {
    RomLayout layout;
    ByteArray bytes;
    ImageStatistics statistics;
};

// Reads the image and its description, refuses a layout that does not fit,
// and counts every phase.
CountedImage CountImage(const CommandLine& line) {
    CountedImage image;
    const QString description = DescriptionPath(line);
    image.bytes = ReadWholeFile(line.positional(0), kMaxImageBytes);
    image.layout = ReadROMDescription(description);
    // Must come before the offsets are used: CellsJson adds a level offset to the data pointer
    // with no check of its own.
    RequireLayoutFits(image.layout, image.bytes, description);
    image.statistics.reset(image.layout, image.bytes);
    return image;
}

// "[n0,n1,...]", as JSON writes numbers.
template <typename Counts> QString JsonNumbers(const Counts& counts) {
    QStringList numbers;
    for (const auto n : counts) {
        numbers.append(QString::number(n));
    }
    return u'[' + numbers.join(u',') + u']';
}

// The total covers the whole image whatever phases are listed; phases {0, 2} print as 1 and 3.
void PrintStatsJson(const CountedImage& image, const std::vector<int>& phases) {
    QStringList entries;
    for (const int phase : phases) {
        entries.append(QStringLiteral("{\"phase\":%1,\"counts\":%2}")
                           .arg(phase + 1)
                           .arg(JsonNumbers(image.statistics.counts(phase))));
    }
    PrintLine(QStringLiteral("{\"phases\":[%1],\"total\":%2}")
                  .arg(entries.join(u','), JsonNumbers(image.statistics.totals())));
}

void PrintStatsText(const CountedImage& image, std::optional<int> phase) {
    PrintLine(phase ? QStringLiteral("Type  Name  Phase %1  Image").arg(*phase + 1)
                    : QStringLiteral("Type  Name  Image"));
    for (int t = 0; t < kBlockTypes; ++t) {
        const auto type = static_cast<std::size_t>(t);
        // The name goes in last and the counts are appended, so a percent sign in a name is not
        // taken for a placeholder.
        QString row = QStringLiteral("%1  %2  ").arg(t, 4).arg(BlockTypeName(image.layout, t));
        if (phase) {
            row += QStringLiteral("%1  ").arg(image.statistics.counts(*phase)[type]);
        }
        PrintLine(row + QString::number(image.statistics.totals()[type]));
    }
}

QString CellsJson(const CountedImage& image, int phase, const RuleBreach& breach) {
    const auto offset =
        static_cast<std::size_t>(image.layout.LevelOffsets[static_cast<std::size_t>(phase)]);
    // BreachCells needs the grid, so the phase's level is loaded again from the image bytes.
    const LevelGrid grid = LoadLevel(ConstPackedLevel(image.bytes.data() + offset, kLevelBytes));
    QStringList cells;
    for (const int cell : BreachCells(image.layout.Rules, breach, grid)) {
        // Cells are numbered row by row from 0: cell kGridColumns is row 1, column 0. Unlike the
        // phase, both stay zero-based.
        cells.append(QStringLiteral("{\"row\":%1,\"column\":%2}")
                         .arg(cell / kGridColumns)
                         .arg(cell % kGridColumns));
    }
    return u'[' + cells.join(u',') + u']';
}

// Prints the breaches; returns whether there were any.
bool PrintBreaches(const CountedImage& image, bool json) {
    const ImageStatistics& statistics = image.statistics;
    // One entry per breach in either form, so an empty list means no breach for both outputs and
    // for the result.
    QStringList lines;
    for (const int phase : statistics.brokenPhases()) {
        for (const RuleBreach& breach : statistics.breaches(phase)) {
            lines.append(json ? QStringLiteral("{\"phase\":%1,\"rule\":\"%2\",\"found\":%3,"
                                               "\"limit\":%4,\"cells\":%5}")
                                    .arg(phase + 1)
                                    .arg(RuleName(image.layout.Rules, breach))
                                    .arg(breach.found)
                                    .arg(breach.limit)
                                    .arg(CellsJson(image, phase, breach))
                              : BreachText(image.layout, phase, breach));
        }
    }
    if (json) {
        PrintLine(QStringLiteral("{\"problems\":[%1]}").arg(lines.join(u',')));
    } else if (lines.isEmpty()) {
        PrintLine(QStringLiteral("OK"));
    } else {
        for (const QString& text : lines) {
            PrintLine(text);
        }
    }
    return !lines.isEmpty();
}

} // namespace

int RunStats(const QStringList& arguments) {
    CommandLine line(QStringLiteral("stats"),
                     QStringLiteral("Prints how many cells of each block type every phase and the "
                                    "whole image hold."));
    AddRomArgument(line);
    const QCommandLineOption phaseOption(
        QStringLiteral("phase"),
        QStringLiteral("Only this phase, from 1 (the total stays the "
                       "whole image's)."),
        QStringLiteral("n"));
    line.addOption(phaseOption);
    const QCommandLineOption jsonOption(
        QStringLiteral("json"),
        QStringLiteral("Print {\"phases\":[{\"phase\":1,\"counts\":[n0,...,n15]},...],"
                       "\"total\":[n0,...,n15]}: 16 counts in block type order."));
    line.addOption(jsonOption);
    line.addOption(DescriptionOption());
    // False ends the command as done, before the image is opened.
    if (!line.parse(arguments)) {
        return kExitDone;
    }
    const bool onePhase = line.isSet(phaseOption);
    // The whole int range is let through, so that 0, -1 or a number too high reaches the check
    // below, whose message can give the image's own phase count.
    const int number = onePhase ? line.number(phaseOption, std::numeric_limits<int>::min(),
                                              std::numeric_limits<int>::max())
                                : 0;
    const CountedImage image = CountImage(line);
    const int phases = image.statistics.phaseCount();
    std::optional<int> phase;
    if (onePhase) {
        if (number < 1 || number > phases) {
            throw Error(QStringLiteral("This ROM image has phases 1 to %1; there is no phase %2.")
                            .arg(phases)
                            .arg(number));
        }
        phase = number - 1;
    }
    if (!line.isSet(jsonOption)) {
        PrintStatsText(image, phase);
        return kExitDone;
    }
    std::vector<int> listed;
    for (int p = 0; p < phases; ++p) {
        // Given --phase 3, *phase is 2 and only index 2 is listed; without the option each index
        // is.
        if (!phase || p == *phase) {
            listed.push_back(p);
        }
    }
    PrintStatsJson(image, listed);
    return kExitDone;
}

int CheckRules(const CommandLine& line, bool json) {
    try {
        const CountedImage image = CountImage(line);
        // Printed before the rule errors are looked at, so breaches still show when the status
        // becomes kExitRulesTrouble.
        const bool broken = PrintBreaches(image, json);
        // A wrong rule is left out, so the check is not whole: an error.
        for (const QString& error : image.layout.Rules.errors) {
            PrintError(error);
        }
        if (!image.layout.Rules.errors.isEmpty()) {
            return kExitRulesTrouble;
        }
        return broken ? kExitRulesBroken : kExitDone;
    } catch (const Error& error) {
        // An image that cannot be read or does not fit gets the same status as a wrong rule; an
        // Error that reaches main ends in kExitError.
        PrintError(error.message());
        return kExitRulesTrouble;
    }
}

} // namespace brickyard::cli
