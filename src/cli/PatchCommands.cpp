#include "cli/Commands.h"

#include <QFileInfo>

#include "cli/CommandLine.h"
#include "core/Error.h"
#include "core/FileIO.h"
#include "core/patch/Patch.h"

namespace brickyard::cli {
namespace {

// The output may replace a file the command only reads when that is the
// point (apply over the image); over the others it would lose the input.
void RefuseOutputOver(const QString& output, const QString& input, const QString& role) {
    const QString existing = QFileInfo(output).canonicalFilePath();
    if (!existing.isEmpty() && existing == QFileInfo(input).canonicalFilePath()) {
        throw Error(QStringLiteral("Brickyard will not write over %1, the %2: choose another "
                                   "output file.")
                        .arg(DisplayPath(output), role));
    }
}

} // namespace

int RunPatch(const QStringList& arguments) {
    CommandLine line(QStringLiteral("patch"),
                     QStringLiteral("Writes a patch that turns ORIGINAL into MODIFIED: IPS when "
                                    "the output ends in .ips, BPS when it ends in .bps. Works on "
                                    "any files."));
    line.addPositional(QStringLiteral("ORIGINAL"), QStringLiteral("The file before the changes."));
    line.addPositional(QStringLiteral("MODIFIED"), QStringLiteral("The file after the changes."));
    line.addOption(OutputOption());
    if (!line.parse(arguments)) {
        return kExitDone;
    }
    const QString output = line.required(OutputOption());
    if (!PatchFormatOfName(output)) {
        throw UsageError(
            QStringLiteral("The patch file must end in .ips or .bps: %1.").arg(DisplayPath(output)),
            QStringLiteral("patch"));
    }
    RefuseOutputOver(output, line.positional(0), QStringLiteral("original file"));
    RefuseOutputOver(output, line.positional(1), QStringLiteral("modified file"));

    const ByteArray original = ReadWholeFile(line.positional(0));
    const ByteArray modified = ReadWholeFile(line.positional(1));
    WriteWholeFile(output, CreatePatch(output, original, modified));
    return kExitDone;
}

int RunApply(const QStringList& arguments) {
    CommandLine line(QStringLiteral("apply"),
                     QStringLiteral("Applies an IPS or BPS patch to IMAGE and writes the result. "
                                    "The output may be IMAGE itself, which is then replaced only "
                                    "when the patch applied."));
    line.addPositional(QStringLiteral("PATCH"), QStringLiteral("The patch (.ips or .bps)."));
    line.addPositional(QStringLiteral("IMAGE"), QStringLiteral("The file to patch."));
    line.addOption(OutputOption());
    if (!line.parse(arguments)) {
        return kExitDone;
    }
    const QString output = line.required(OutputOption());
    RefuseOutputOver(output, line.positional(0), QStringLiteral("patch"));

    const ByteArray patch = ReadWholeFile(line.positional(0));
    const ByteArray image = ReadWholeFile(line.positional(1));
    WriteWholeFile(output, ApplyPatch(image, patch));
    return kExitDone;
}

} // namespace brickyard::cli
