#include "cli/Commands.h"

#include <QFileInfo>

#include "cli/CommandLine.h"
#include "core/Error.h"
#include "core/FileIO.h"
#include "core/FileLock.h"
#include "core/exchange/LevelDataFile.h"
#include "core/exchange/SaveState.h"

namespace brickyard::cli {

int RunExport(const QStringList& arguments) {
    CommandLine line(QStringLiteral("export"),
                     QStringLiteral("Writes a phase, as stored in the image, to a level data file "
                                    "(.wcd)."));
    AddRomArgument(line);
    line.addOption(PhaseOption());
    line.addOption(OutputOption());
    line.addOption(DescriptionOption());
    if (!line.parse(arguments)) {
        return kExitDone;
    }
    const int phase = PhaseNumber(line);
    const QString rom = line.positional(0);
    const QString description = DescriptionPath(line);
    const QString output = OutputPath(line, {rom, description});

    const auto document = OpenDocument(rom, description, LoadDefaultPalette());
    const LevelBytes bytes = document->phaseBytes(PhaseIndex(*document, phase));
    WriteLevelFile(output, bytes);
    return kExitDone;
}

int RunImport(const QStringList& arguments) {
    CommandLine line(QStringLiteral("import"),
                     QStringLiteral("Reads a level data file (.wcd) into a phase and saves the "
                                    "image."));
    AddRomArgument(line);
    line.addPositional(QStringLiteral("FILE"), QStringLiteral("The level data file."));
    line.addOption(PhaseOption());
    line.addOption(DescriptionOption());
    if (!line.parse(arguments)) {
        return kExitDone;
    }
    const int phase = PhaseNumber(line);

    // Writing over the image is this command's work: another writer must
    // wait until this one's change is in the file, and then read it.
    const QString rom = line.positional(0);
    const FileLock lock(rom);
    const auto document = OpenDocument(rom, DescriptionPath(line), LoadDefaultPalette());
    const int index = PhaseIndex(*document, phase);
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
    const int level = line.number(levelOption, 1, kDesignerLevels);
    const QString state = line.positional(0);
    const QString output = OutputPath(line, {state});

    WriteDesignerLevel(output, LoadSaveState(state), level - 1);
    return kExitDone;
}

} // namespace brickyard::cli
