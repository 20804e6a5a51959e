#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include "core/document/RomDocument.h"
#include "core/graphics/NesColours.h"
#include "core/settings/DescriptionChoice.h"

namespace brickyard {
class Settings;
}

namespace brickyard::cli {

// Exit statuses scripts rely on.
inline constexpr int kExitDone = 0;
inline constexpr int kExitError = 1;
inline constexpr int kExitUsage = 2;

inline const QString kProgramName = QStringLiteral("brickyard-cli");

// A command line the tool cannot make sense of (exit status 2). The command
// names the --help to suggest; empty for the command name itself.
class UsageError : public std::runtime_error {
public:
    UsageError(const QString& message, const QString& command = {})
        : std::runtime_error(message.toStdString()), command_(command) {}
    QString message() const { return QString::fromStdString(what()); }
    QString command() const { return command_; }

private:
    QString command_;
};

// The program's arguments, the program's name first. On Unix an argument is
// bytes, and a file name must reach the file system as the very bytes typed:
// a name that is not UTF-8 text would be read as another name, so it is
// refused (UsageError) instead.
QStringList ProgramArguments(int argc, char* argv[]);

// The parser of one command. Everything it rejects is a UsageError naming the
// command, so the hint can point at that command's --help.
class CommandLine {
public:
    CommandLine(const QString& command, const QString& description);

    void addPositional(const QString& name, const QString& description);
    // A last positional argument that may be left out; positional() gives
    // an empty text then.
    void addOptionalPositional(const QString& name, const QString& description);
    void addOption(const QCommandLineOption& option);

    // Parses what follows the command name. Returns false when the user asked
    // for help, which has then been printed.
    bool parse(const QStringList& arguments);

    const QString& command() const { return command_; }

    QString positional(int index) const;
    bool isSet(const QCommandLineOption& option) const;
    QString value(const QCommandLineOption& option) const;
    // The option's value, which must be given.
    QString required(const QCommandLineOption& option) const;
    // The option's value (or its default) as a decimal number in low..high.
    int number(const QCommandLineOption& option, int low, int high) const;

private:
    QString command_;
    QCommandLineParser parser_;
    QCommandLineOption help_;
    QStringList positionalNames_;
    qsizetype optionalPositionals_ = 0;
};

// Options several commands share.
QCommandLineOption DescriptionOption();
QCommandLineOption PaletteOption();
QCommandLineOption OutputOption();
QCommandLineOption PhaseOption();
QCommandLineOption ScaleOption();

// The smallest and largest factor a PNG may be enlarged by.
inline constexpr int kMinScale = 1;
inline constexpr int kMaxScale = 16;

// The ROM argument of the commands that open an image.
void AddRomArgument(CommandLine& line);
// The ROM argument and the options every picture command has: output,
// scale, description and palette.
void AddPictureOptions(CommandLine& line);
// The --output of a picture command, which is none of the files it reads
// (OutputPath with the image, the description and the palette).
QString PictureOutput(const CommandLine& line);
// The --phase as given, 1-based; whether the image has it is PhaseIndex's
// matter, since only the image knows its phases.
int PhaseNumber(const CommandLine& line);

// The description file the command names; empty when it names none, and a
// description is then chosen for each image (ChooseCliDescription).
QString DescriptionPath(const CommandLine& line);
// The description the editor would open the image at imagePath with
// (ChooseDescriptionFor with the editor's settings), or the one given.
DescriptionChoice ChooseCliDescription(const QString& given, const QString& imagePath,
                                       std::span<const std::uint8_t> image);
// What the choice says of the description, as check prints it:
// "Description: PATH (why)".
QString DescriptionChoiceText(const DescriptionChoice& choice);
// The description files the command may read: the one named, or every one
// of the data folder. An output must be none of them.
QStringList DescriptionInputs(const CommandLine& line);
// The description layout prints without --description: the default one of
// the data folder.
QString DefaultDescriptionPath();
// The --output, which must be given. Error when it is the same file as one
// of the inputs the command reads (however either is spelled): writing it
// would destroy what the command reads. Inputs that are empty or missing are
// no matter.
QString OutputPath(const CommandLine& line, const QStringList& inputs);

// The built-in colours, or those of the --palette file, which must exist.
NESColourTable Colours(const CommandLine& line);

// The editor's settings, as its options.ini holds them (the defaults when it
// cannot be read).
std::unique_ptr<Settings> EditorSettings();
// Where restore points go and how many are kept: the editor's user data
// folder and the limits of its settings.
RestorePointSettings RestorePoints();
// Records a restore point of the file before the command writes these bytes
// over it (nothing when there is no file yet).
void RecordImageWrite(const QString& path, std::span<const std::uint8_t> bytes,
                      const QString& what);

// Opens the image through the document, so the layout check guards every
// read the command makes, with the description given or, when that is empty,
// the one chosen for the image. Its saves record restore points.
std::unique_ptr<RomDocument> OpenDocument(const QString& romPath, const QString& descriptionPath,
                                          const NESColourTable& colours);
// The 0-based phase of a 1-based --phase; a UsageError of the command when
// the image has no such phase.
int PhaseIndex(const CommandLine& line, const RomDocument& document, int phase);

// The phases a --phases list such as "3,7-9" names in the image, as
// ParsePhaseList gives them; a list it refuses is a UsageError of the command.
std::vector<int> PhaseListOption(const CommandLine& line, const QCommandLineOption& option,
                                 const RomDocument& document);

// Writes the picture enlarged by the scale as a 24-bit RGB PNG; on failure
// the old file (or none) is left in place.
void WritePng(const QImage& picture, int scale, const QString& path);

// What the tool prints. Text read from files (names, paths, what the
// restore-point index says) reaches the terminal only through these, with
// its control characters escaped (EscapeControlCharacters in core/Text.h),
// so that it can neither steer the terminal nor forge a line. The program's
// own text without such data (help, JSON of numbers) is written as it is.
//
// One line on standard output.
void PrintLine(const QString& text);
// One line of fields separated by tabs on standard output.
void PrintFields(const QStringList& fields);
// A message on standard error: its own line breaks kept, every other control
// character escaped.
void PrintError(const QString& message);

} // namespace brickyard::cli
