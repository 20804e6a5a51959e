/*
 * Creates patches from two files and applies them to an image, for whole files or for chosen
 * phases. Both commands build the complete result in memory before they write, so a failure on the
 * way leaves the output untouched. Applying over the image itself adds a lock, held from before
 * the read until after the write, and a stamp that ties the write to the file that was read.
 */
#include "cli/Commands.h"

#include <optional>

#include "cli/CommandLine.h"
#include "core/Error.h"
#include "core/Text.h"
#include "core/compare/PatchPreview.h"
#include "core/files/FileIO.h"
#include "core/files/FileLimits.h"
#include "core/files/FileLock.h"
#include "core/patch/Patch.h"

namespace brickyard::cli {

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
    const QString originalFile = line.positional(0);
    const QString modifiedFile = line.positional(1);
    const QString output = OutputPath(line, {originalFile, modifiedFile});
    // Checked before either file is read, so a wrong ending costs no work.
    if (!PatchFormatOfName(output)) {
        throw UsageError(
            QStringLiteral("The patch file must end in .ips or .bps: %1.").arg(DisplayPath(output)),
            QStringLiteral("patch"));
    }

    const ByteArray original = ReadWholeFile(originalFile, kMaxPatchBytes);
    const ByteArray modified = ReadWholeFile(modifiedFile, kMaxPatchBytes);
    // The output's name is passed along because its ending selects the format: .ips gives IPS,
    // .bps gives BPS.
    WriteWholeFile(output, CreatePatch(output, original, modified));
    return kExitDone;
}

int RunApply(const QStringList& arguments) {
    CommandLine line(QStringLiteral("apply"),
                     QStringLiteral("Applies an IPS or BPS patch to IMAGE and writes the result. "
                                    "The output may be IMAGE itself, which is then replaced only "
                                    "when the patch applied. With --phases, only those phases' "
                                    "bytes are taken from the patch."));
    line.addPositional(QStringLiteral("PATCH"), QStringLiteral("The patch (.ips or .bps)."));
    line.addPositional(QStringLiteral("IMAGE"), QStringLiteral("The file to patch."));
    line.addOption(OutputOption());
    const QCommandLineOption phasesOption(
        QStringList{QStringLiteral("phases")},
        QStringLiteral("Apply only these phases' bytes, e.g. 3,7-9 (phases from 1); IMAGE must "
                       "then be a ROM image the description fits."),
        QStringLiteral("list"));
    line.addOption(phasesOption);
    line.addOption(DescriptionOption());
    if (!line.parse(arguments)) {
        return kExitDone;
    }
    const QString patchFile = line.positional(0);
    const QString imageFile = line.positional(1);
    // Only the patch is listed as an input here. The image is left out because writing over it is
    // allowed.
    const QString output = OutputPath(line, {patchFile});

    // Over the image, the command changes it: another writer must wait until
    // this one's change is in the file, and then read it.
    std::optional<FileLock> lock;
    // Compares the files rather than the path texts, as one file can be named in more than one
    // way.
    const bool overImage = SameFile(output, imageFile);
    if (overImage) {
        // The optional keeps the lock alive beyond this block, until the function returns. A lock
        // declared inside the block would be gone before the image is read.
        lock.emplace(imageFile);
    }
    const ByteArray patch = ReadWholeFile(patchFile, kMaxPatchFileBytes);
    FileStamp imageStamp;
    // The stamp is filled by the same read that supplies the bytes, so it describes exactly the
    // version the result is built on.
    const ByteArray image = ReadWholeFile(imageFile, kMaxPatchBytes, &imageStamp);
    ByteArray result;
    if (!line.isSet(phasesOption)) {
        result = ApplyPatch(image, patch);
    } else {
        // Through the layout, so the description is checked against the
        // image before a phase is read.
        const auto document = OpenDocument(imageFile, DescriptionPath(line), LoadDefaultPalette());
        const RomLayout& layout = document->layout();
        const std::vector<int> phases = PhaseListOption(line, phasesOption, *document);
        const PatchPreview preview = PreviewPatch(layout, image, patch);
        // Starts from the image and takes only the listed phases from the patched bytes. With
        // --phases 3,7-9 those are phases 3, 7, 8 and 9; a change the patch makes elsewhere is
        // left out.
        result = CombinePatched(layout, image, preview.patched, {phases, false, false});
    }
    // Reached only with a finished result, so a patch that fails to apply records nothing. It has
    // to precede the write, while the old bytes are still in the output.
    RecordImageWrite(output, result, QStringLiteral("apply"));
    // Over the image, only over the file that was read.
    if (overImage) {
        WriteWholeFile(output, result, imageStamp);
    } else {
        WriteWholeFile(output, result);
    }
    return kExitDone;
}

} // namespace brickyard::cli
