// brickyard-cli: the editor's operations for scripts. Every command that
// reads a ROM image with its description does so through the document, so a
// description that does not fit the image is refused before anything is read
// at its offsets.

#include <array>
#include <cstdio>

#include <QCoreApplication>
#include <QTextStream>

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "core/Error.h"
#include "core/Text.h"
#include "core/VersionText.h"
#include "core/settings/ProgramFiles.h"

namespace {

using namespace brickyard::cli;

struct Command {
    const char* name;
    const char* summary;
    int (*run)(const QStringList&);
};

constexpr std::array kCommands = {
    Command{"render", "Write the level view of a phase as a PNG file", RunRender},
    Command{"sheet", "Write the block sheet as a PNG file", RunSheet},
    Command{"picker", "Write the block picker as a PNG file", RunPicker},
    Command{"overview", "Write every phase side by side as one PNG file", RunOverview},
    Command{"check", "Check that the description file fits a ROM image, or its phases the rules",
            RunCheck},
    Command{"stats", "Print how many cells of each block type the phases hold", RunStats},
    Command{"layout", "Print the layout the description file gives, as JSON", RunLayout},
    Command{"lives", "Print or set the number of lives the game starts with", RunLives},
    Command{"make-demo", "Write the demo ROM image into a folder", RunMakeDemo},
    Command{"export", "Write a phase to a level data file", RunExport},
    Command{"import", "Read a level data file into a phase", RunImport},
    Command{"savestate", "Write a designer level of a save state to a level data file",
            RunSaveState},
    Command{"patch", "Write an IPS or BPS patch that turns one file into another", RunPatch},
    Command{"apply", "Apply an IPS or BPS patch to a file", RunApply},
    Command{"history", "List the restore points of a ROM image", RunHistory},
    Command{"restore", "Write the bytes a ROM image had before one of its writes", RunRestore},
    Command{"diff", "Compare two ROM images, or an image with what a patch makes of it", RunDiff},
};

QString ProgramHelp() {
    QString text;
    QTextStream out(&text);
    out << "Usage: " << kProgramName << " COMMAND [options] [arguments]\n\n"
        << "Brickyard's Wrecking Crew level editor operations for scripts.\n\n"
        << "Commands:\n";
    for (const Command& command : kCommands) {
        out << "  " << QString::fromLatin1(command.name).leftJustified(11) << command.summary
            << '\n';
    }
    out << "\nRun '" << kProgramName << " COMMAND --help' for a command's options, '"
        << kProgramName << " --version' for the version and licence.\n"
        << "Exit status: 0 done, 1 an error, 2 a usage error.\n";
    return text;
}

int Run(const QStringList& arguments) {
    const QString name = arguments.value(1);
    if (name == u"--help" || name == u"-h" || name == u"-?" || name == u"help") {
        QTextStream(stdout) << ProgramHelp();
        return kExitDone;
    }
    if (name == u"--version") {
        QTextStream(stdout) << brickyard::VersionText(kProgramName);
        return kExitDone;
    }
    if (name.isEmpty()) {
        throw UsageError(QStringLiteral("Missing command."));
    }
    for (const Command& command : kCommands) {
        if (name == QLatin1String(command.name)) {
            return command.run(arguments.mid(2));
        }
    }
    throw UsageError(QStringLiteral("Unknown command: %1.").arg(name));
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // Before any file is read or written: a save in place keeps its journal
    // there, and every read looks there for one a stopped save left.
    brickyard::SetJournalFolders(
        brickyard::JournalFoldersFor(QCoreApplication::applicationDirPath()));
    try {
        return Run(ProgramArguments(argc, argv));
    } catch (const UsageError& error) {
        const QString help = error.command().isEmpty() ? kProgramName + QStringLiteral(" --help")
                                                       : kProgramName + u' ' + error.command() +
                                                             QStringLiteral(" --help");
        // A usage message is one line, whatever the arguments it quotes hold.
        PrintError(
            QStringLiteral("%1: %2\nTry '%3'.")
                .arg(kProgramName, brickyard::EscapeControlCharacters(error.message()), help));
        return kExitUsage;
    } catch (const brickyard::Error& error) {
        PrintError(error.message());
        return kExitError;
    } catch (const std::exception& error) {
        // Not expected: the document keeps every read inside the image.
        PrintError(QString::fromLocal8Bit(error.what()));
        return kExitError;
    }
}
