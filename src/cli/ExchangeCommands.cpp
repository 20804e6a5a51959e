/*
 * Moves level data between ROM images, .wcd files and emulator save states, one function for each
 * command. Each declares its options, parses them and reports a wrong combination by throwing
 * UsageError before it opens the document. Phase and level numbers count from 1 on the command
 * line and are turned into zero-based indexes before they reach the data. Export and save state
 * reading only write to the output, while import locks the image, opens it, changes it in memory
 * and saves it, in that order.
 */
#include "cli/Commands.h"

#include <QFileInfo>

#include "cli/CommandLine.h"
#include "core/Error.h"
#include "core/exchange/LevelDataFile.h"
#include "core/exchange/LevelPack.h"
#include "core/exchange/SaveState.h"
#include "core/files/FileIO.h"
#include "core/files/FileLock.h"

namespace brickyard::cli {

namespace {

// Without a value name the option is a plain flag, so isSet tells all there is to know. Export and
// import share the name and differ only in the help text.
QCommandLineOption AllOption(const QString& description) {
    return QCommandLineOption(QStringLiteral("all"), description);
}

} // namespace

int RunExport(const QStringList& arguments) {
    CommandLine line(QStringLiteral("export"),
                     QStringLiteral("Writes a phase, as stored in the image, to a level data file "
                                    "(.wcd)."));
    AddRomArgument(line);
    line.addOption(PhaseOption());
    const QCommandLineOption allOption =
        AllOption(QStringLiteral("Write every phase into the output folder as phase-NNN.wcd, "
                                 "creating the folder when needed: all files or none, replacing "
                                 "links rather than writing through them."));
    line.addOption(allOption);
    line.addOption(OutputOption());
    line.addOption(DescriptionOption());
    if (!line.parse(arguments)) {
        return kExitDone;
    }
    if (line.isSet(allOption) && line.isSet(PhaseOption())) {
        throw UsageError(QStringLiteral("Give --phase or --all, not both."),
                         QStringLiteral("export"));
    }
    const int phase = PhaseNumber(line);
    const QString rom = line.positional(0);
    const QString output = OutputPath(line, QStringList{rom} + DescriptionInputs(line));

    const auto document = OpenDocument(rom, DescriptionPath(line), LoadDefaultPalette());
    if (line.isSet(allOption)) {
        // The range is zero-based and takes in both ends: an image with 50 phases asks for 0 to
        // 49. The list after the pack names the files this export was read from.
        WriteLevelPack(output, document->phasePack(0, document->phaseCount() - 1),
                       {rom, document->descriptionFileName()});
        return kExitDone;
    }
    // The number can be turned into an index only now, because PhaseIndex takes the opened
    // document.
    const LevelBytes bytes = document->phaseBytes(PhaseIndex(line, *document, phase));
    WriteLevelFile(output, bytes);
    return kExitDone;
}

int RunImport(const QStringList& arguments) {
    CommandLine line(QStringLiteral("import"),
                     QStringLiteral("Reads a level data file (.wcd) into a phase and saves the "
                                    "image. With --all, reads a folder of phase-NNN.wcd files "
                                    "into the phases they name, or from --first on."));
    AddRomArgument(line);
    line.addPositional(QStringLiteral("FILE"),
                       QStringLiteral("The level data file, or with --all the folder."));
    line.addOption(PhaseOption());
    const QCommandLineOption allOption =
        AllOption(QStringLiteral("Read every phase-NNN.wcd file of the folder FILE; all are "
                                 "checked before any phase changes."));
    const QCommandLineOption firstOption(
        QStringLiteral("first"),
        QStringLiteral("With --all: put the folder's first phase here (from 1), the others "
                       "after it at their distances (default: the phases the files name)."),
        QStringLiteral("n"));
    line.addOption(allOption);
    line.addOption(firstOption);
    line.addOption(DescriptionOption());
    if (!line.parse(arguments)) {
        return kExitDone;
    }
    // Which option clashes depends on --all: with it, --phase is refused; without it, --first is.
    // So "--first 5" alone stops here, and so does "--all --phase 5".
    if (line.isSet(allOption) ? line.isSet(PhaseOption()) : line.isSet(firstOption)) {
        throw UsageError(line.isSet(allOption) ? QStringLiteral("Give --phase or --all, not both.")
                                               : QStringLiteral("--first goes with --all."),
                         QStringLiteral("import"));
    }
    if (line.isSet(allOption)) {
        // 0 stands for "no --first". It cannot be mistaken for a given value, since the accepted
        // range starts at 1.
        const int first = line.isSet(firstOption) ? line.number(firstOption, 1, kMaxLevels) : 0;
        const QString rom = line.positional(0);
        // Taken before the image is opened and held until the return, so the bytes read here are
        // still the ones in the file when save replaces them.
        const FileLock lock(rom);
        const auto document = OpenDocument(rom, DescriptionPath(line), LoadDefaultPalette());
        // The whole folder is read and checked before the image changes.
        const LevelPack pack = ReadLevelPack(line.positional(1));
        // A --first that puts the pack past the last phase is a wrong
        // argument, as a --phase past it is.
        const auto place = [&] {
            try {
                // The pack is keyed by zero-based phase, and its first key is the anchor. Files
                // for phases 3 and 5 with --first 10 give place 9, so they land on indexes 9 and
                // 11. Without --first the anchor is the pack's own first key, and nothing moves.
                return PlaceLevelPack(pack, first > 0 ? first - 1 : pack.begin()->first,
                                      document->phaseCount());
            } catch (const Error& error) {
                if (first == 0) {
                    // Without --first the place came from the file names, so the error passes on
                    // unchanged instead of being blamed on an argument.
                    throw;
                }
                throw UsageError(error.message(), line.command());
            }
        };
        // place() runs before importPhases is entered, so a pack that does not fit throws while
        // the document is still unchanged, and save is not reached.
        document->importPhases(place());
        document->save(QStringLiteral("import"));
        return kExitDone;
    }
    const int phase = PhaseNumber(line);

    // Writing over the image is this command's work: another writer must
    // wait until this one's change is in the file, and then read it.
    const QString rom = line.positional(0);
    const FileLock lock(rom);
    const auto document = OpenDocument(rom, DescriptionPath(line), LoadDefaultPalette());
    const int index = PhaseIndex(line, *document, phase);
    // A false result becomes an error before save, so a file with an invalid header leaves the
    // image on disk as it was.
    if (!document->importLevelFile(index, line.positional(1))) {
        throw Error(kInvalidLevelDataHeaderMessage);
    }
    document->save(QStringLiteral("import"));
    return kExitDone;
}

int RunSaveState(const QStringList& arguments) {
    CommandLine line(QStringLiteral("savestate"),
                     QStringLiteral("Writes a designer level of an FCEUX or FCE Ultra save state "
                                    "to a level data file (.wcd)."));
    line.addPositional(QStringLiteral("STATE"), QStringLiteral("The save state."));
    const QCommandLineOption levelOption(
        QStringLiteral("level"), QStringLiteral("Designer level, 1 to %1.").arg(kDesignerLevels),
        QStringLiteral("k"));
    line.addOption(levelOption);
    line.addOption(OutputOption());
    if (!line.parse(arguments)) {
        return kExitDone;
    }
    line.required(levelOption); // no default: the level must be named
    // The range check keeps level - 1 below within 0 to kDesignerLevels - 1.
    const int level = line.number(levelOption, 1, kDesignerLevels);
    const QString state = line.positional(0);
    const QString output = OutputPath(line, {state});

    WriteDesignerLevel(output, LoadSaveState(state), level - 1);
    return kExitDone;
}

} // namespace brickyard::cli
