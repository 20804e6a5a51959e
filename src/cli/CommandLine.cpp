/*
 * Turns a command's arguments into checked values, opens the image they name and prints results
 * with control characters escaped. A command registers its positionals and options on a
 * CommandLine, calls parse, and only then reads values. The shared options are built anew by a
 * function wherever they are needed, which works because the parser looks an option up by its name
 * and not by its object. What the user typed wrongly is thrown as UsageError with the command's
 * name, while trouble with a file is an Error. The editor's settings, read afresh for each use,
 * supply the description choice and the restore point limits.
 */
#include "cli/CommandLine.h"

#include <limits>
#include <optional>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTextStream>

#include "core/Error.h"
#include "core/Text.h"
#include "core/compare/PhaseList.h"
#include "core/files/FileIO.h"
#include "core/graphics/LevelRenderer.h"
#include "core/graphics/PngFile.h"
#include "core/rom/LayoutCheck.h"
#include "core/rom/RomDescription.h"
#include "core/settings/ImageDescriptions.h"
#include "core/settings/ProgramFiles.h"
#include "core/settings/Settings.h"

namespace brickyard::cli {

#ifdef Q_OS_UNIX
namespace {

// The bytes as C would write them: printable ASCII as it is, the rest as
// \xHH escapes.
QString Escaped(const QByteArray& bytes) {
    // The backslash is escaped too, so a typed \xE9 cannot be mistaken for the byte E9: the bytes
    // 'a', E9 and '\' give a\xE9\x5C. Going through unsigned char matters where char is signed,
    // since E9 would be negative there.
    QString text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
            text += QLatin1Char(c);
        } else {
            text +=
                QStringLiteral("\\x") + QString::number(byte, 16).toUpper().rightJustified(2, u'0');
        }
    }
    return text;
}

} // namespace
#endif

QStringList ProgramArguments(int argc, char* argv[]) {
#ifdef Q_OS_UNIX
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        const QByteArray bytes(argv[i]);
        // Decoding and encoding again finds the names that would change: a byte that does not
        // decode becomes a replacement character, which encodes to other bytes than those typed.
        QString text = QFile::decodeName(bytes);
        if (QFile::encodeName(text) != bytes) {
            throw UsageError(QStringLiteral("The argument '%1' is not UTF-8 text; a file name "
                                            "must be, so that it reaches the file system as "
                                            "typed.")
                                 .arg(Escaped(bytes)));
        }
        arguments.append(std::move(text));
    }
    return arguments;
#else
    // Windows hands Qt the command line as UTF-16 text.
    Q_UNUSED(argc)
    Q_UNUSED(argv)
    return QCoreApplication::arguments();
#endif
}

// help_ is initialised by a call on parser_, so parser_ must stay declared before it in the class.
CommandLine::CommandLine(const QString& command, const QString& description)
    : command_(command), help_(parser_.addHelpOption()) {
    parser_.setApplicationDescription(description);
}

// The name is kept here as well because QCommandLineParser uses positionals for its help text only
// and does not check how many are given; parse does that from this list.
void CommandLine::addPositional(const QString& name, const QString& description) {
    parser_.addPositionalArgument(name, description);
    positionalNames_.append(name);
}

// The brackets only change the usage line. It is the counter that lets parse accept fewer
// arguments, and as parse just subtracts it, optional positionals must be added after the required
// ones.
void CommandLine::addOptionalPositional(const QString& name, const QString& description) {
    parser_.addPositionalArgument(name, description, u'[' + name + u']');
    positionalNames_.append(name);
    ++optionalPositionals_;
}

void CommandLine::addOption(const QCommandLineOption& option) {
    parser_.addOption(option);
}

bool CommandLine::parse(const QStringList& arguments) {
    // QCommandLineParser skips the first entry as the program's name.
    if (!parser_.parse(QStringList{kProgramName} + arguments)) {
        throw UsageError(parser_.errorText(), command_);
    }
    // Help comes before the count of positionals, so --help alone is enough. An unknown option
    // beside it is still refused above.
    if (parser_.isSet(help_)) {
        // The usage line names the executable as it was started; show the
        // command as users type it instead.
        QString text = parser_.helpText();
        const QString invoked = QCoreApplication::arguments().value(0);
        const qsizetype at = text.indexOf(invoked);
        // An empty name would be found at position 0 and put the command in front of the whole
        // text, hence the test. Only the first occurrence, the one in the usage line, is replaced.
        if (!invoked.isEmpty() && at >= 0) {
            text.replace(at, invoked.size(), kProgramName + u' ' + command_);
        }
        QTextStream(stdout) << text;
        return false;
    }
    const QStringList given = parser_.positionalArguments();
    // The number given is also the index of the first name left without a value. With A required
    // and B optional, no argument reports A, and one argument passes since 1 is not below 2 - 1.
    if (given.size() < positionalNames_.size() - optionalPositionals_) {
        throw UsageError(
            QStringLiteral("Missing argument: %1.").arg(positionalNames_[given.size()]), command_);
    }
    if (given.size() > positionalNames_.size()) {
        throw UsageError(
            QStringLiteral("Unexpected argument: %1.").arg(given[positionalNames_.size()]),
            command_);
    }
    return true;
}

QString CommandLine::positional(int index) const {
    // value() gives an empty text past the end, so an argument left out and one typed as "" look
    // the same to the caller.
    return parser_.positionalArguments().value(index);
}

bool CommandLine::isSet(const QCommandLineOption& option) const {
    return parser_.isSet(option);
}

QString CommandLine::value(const QCommandLineOption& option) const {
    return parser_.value(option);
}

QString CommandLine::required(const QCommandLineOption& option) const {
    // The last name is the long one where an option has two: OutputOption lists o and then output,
    // so the message says --output.
    if (!parser_.isSet(option)) {
        throw UsageError(QStringLiteral("Missing option: --%1.").arg(option.names().constLast()),
                         command_);
    }
    return parser_.value(option);
}

int CommandLine::number(const QCommandLineOption& option, int low, int high) const {
    // An option that was not given yields its default here, which then passes the same check as a
    // typed value.
    const QString text = parser_.value(option);
    bool ok = false;
    const int result = text.toInt(&ok, 10);
    // ok has to be tested beside the range, because toInt returns 0 for text such as "12x", for an
    // empty text and for a number too big for int, and 0 may lie within low..high.
    if (ok && result >= low && result <= high) {
        return result;
    }
    const QString name = option.names().constLast();
    // A caller that passes the full range of int checks the value itself later, so the message
    // then names no bounds.
    const bool anyInt =
        low == std::numeric_limits<int>::min() && high == std::numeric_limits<int>::max();
    // The typed text is filled in last, or in one call with the name, so a "%2" within it is not
    // taken for a place marker.
    throw UsageError(anyInt ? QStringLiteral("--%1 takes a whole number, not '%2'.").arg(name, text)
                            : QStringLiteral("--%1 takes a whole number from %2 to %3, not '%4'.")
                                  .arg(name)
                                  .arg(low)
                                  .arg(high)
                                  .arg(text),
                     command_);
}

QCommandLineOption DescriptionOption() {
    return QCommandLineOption(
        QStringLiteral("description"),
        QStringLiteral("ROM description file (default: the one chosen for the image as the "
                       "editor chooses it among Data/*.ini beside the program, or in "
                       "../share/brickyard once installed)."),
        QStringLiteral("file"));
}

QCommandLineOption PaletteOption() {
    return QCommandLineOption(QStringLiteral("palette"),
                              QStringLiteral("Palette file to draw with (default: the built-in "
                                             "colours)."),
                              QStringLiteral("file"));
}

QCommandLineOption OutputOption() {
    return QCommandLineOption(QStringList{QStringLiteral("o"), QStringLiteral("output")},
                              QStringLiteral("File to write."), QStringLiteral("file"));
}

QCommandLineOption PhaseOption() {
    return QCommandLineOption(QStringLiteral("phase"), QStringLiteral("Phase, from 1 (default 1)."),
                              QStringLiteral("n"), QStringLiteral("1"));
}

// The limits only reach the help text here. The parser takes any value, and a range is enforced by
// number().
QCommandLineOption ScaleOption() {
    return QCommandLineOption(
        QStringLiteral("scale"),
        QStringLiteral("Each pixel becomes an s x s square, s from %1 to %2 (default 1).")
            .arg(kMinScale)
            .arg(kMaxScale),
        QStringLiteral("s"), QStringLiteral("1"));
}

void AddRomArgument(CommandLine& line) {
    line.addPositional(QStringLiteral("ROM"), QStringLiteral("The ROM image (.nes)."));
}

void AddPictureOptions(CommandLine& line) {
    AddRomArgument(line);
    line.addOption(OutputOption());
    line.addOption(ScaleOption());
    line.addOption(DescriptionOption());
    line.addOption(PaletteOption());
}

// Counts on the ROM being the first positional and on the options being registered, as
// AddPictureOptions does both.
QString PictureOutput(const CommandLine& line) {
    return OutputPath(line, QStringList{line.positional(0), line.value(PaletteOption())} +
                                DescriptionInputs(line));
}

// Only text that is no int is refused here: --phase 0 passes, and PhaseIndex turns it down once
// the image is open.
int PhaseNumber(const CommandLine& line) {
    return line.number(PhaseOption(), std::numeric_limits<int>::min(),
                       std::numeric_limits<int>::max());
}

QString DescriptionPath(const CommandLine& line) {
    const QCommandLineOption option = DescriptionOption();
    return line.isSet(option) ? line.value(option) : QString();
}

QString DefaultDescriptionPath() {
    return DescriptionFilePath(DataFolder(QCoreApplication::applicationDirPath()));
}

// Without --description the choice depends on the image's bytes, which are not read yet, so each
// file that might be chosen counts as an input.
QStringList DescriptionInputs(const CommandLine& line) {
    const QString given = DescriptionPath(line);
    return given.isEmpty() ? DescriptionFiles(DataFolder(QCoreApplication::applicationDirPath()))
                           : QStringList{given};
}

DescriptionChoice ChooseCliDescription(const QString& given, const QString& imagePath,
                                       std::span<const std::uint8_t> image) {
    if (!given.isEmpty()) {
        return {given, DescriptionMatch::Given};
    }
    // The temporary settings live until the end of this statement, which covers the call that uses
    // them.
    return ChooseDescriptionFor(*EditorSettings(), imagePath, image);
}

QString DescriptionChoiceText(const DescriptionChoice& choice) {
    QString why;
    // A match without a case here would leave the brackets empty, so a new DescriptionMatch value
    // needs its own text.
    switch (choice.match) {
    case DescriptionMatch::Given:
        why = QStringLiteral("given");
        break;
    case DescriptionMatch::Remembered:
        why = QStringLiteral("chosen for this image in the editor");
        break;
    case DescriptionMatch::Crc:
        why = QStringLiteral("names this image's size and CRC-32");
        break;
    case DescriptionMatch::Size:
        why = QStringLiteral("names this image's size, and fits it");
        break;
    case DescriptionMatch::Fallback:
        why = QStringLiteral("made for another image: the pictures may be wrong");
        break;
    }
    // Both texts go in with one call, so a "%2" in the path stays as it is.
    return QStringLiteral("Description: %1 (%2)").arg(choice.path, why);
}

QString OutputPath(const CommandLine& line, const QStringList& inputs) {
    QString output = line.required(OutputOption());
    RefuseOverwritingInput(output, inputs);
    return output;
}

NESColourTable Colours(const CommandLine& line) {
    const QCommandLineOption option = PaletteOption();
    if (!line.isSet(option)) {
        return LoadDefaultPalette();
    }
    // LoadPaletteFile falls back to the built-in colours when the file is
    // missing; a palette asked for by name must be there.
    const QString path = line.value(option);
    if (!QFileInfo(path).isFile()) {
        throw Error(QStringLiteral("Cannot open file %1").arg(DisplayPath(path)));
    }
    return LoadPaletteFile(PaletteList{QStringList{}}, path);
}

std::unique_ptr<RomDocument> OpenDocument(const QString& romPath, const QString& descriptionPath,
                                          const NESColourTable& colours) {
    // The description is chosen in a callback because the choice needs the image's bytes, which
    // are at hand only while Read runs.
    auto document = std::make_unique<RomDocument>();
    document->setRestorePointSettings(RestorePoints());
    document->open(RomDocument::Read(
        romPath,
        [&romPath, &descriptionPath](std::span<const std::uint8_t> bytes) {
            return ChooseCliDescription(descriptionPath, romPath, bytes);
        },
        colours));
    return document;
}

void RecordImageWrite(const QString& path, std::span<const std::uint8_t> bytes,
                      const QString& what) {
    // The phases are named when the description chosen for the file fits
    // it; any file may be written, so a misfit is no error.
    std::optional<RomLayout> layout;
    // The layout is kept only after CheckLayout finds nothing to report. A misfit and a
    // description that cannot be read both leave it empty, and a null layout is passed on.
    try {
        const RomLayout read = ReadROMDescription(ChooseCliDescription({}, path, bytes).path);
        if (CheckLayout(read, bytes).isEmpty()) {
            layout = read;
        }
    } catch (const Error&) {
    }
    // This stands outside the try so that an Error from recording is not swallowed along with
    // those of the description.
    RecordRestorePoint(RestorePoints(), path, bytes, what, layout ? &*layout : nullptr);
}

std::unique_ptr<Settings> EditorSettings() {
    const QString programDir = QCoreApplication::applicationDirPath();
    auto settings = std::make_unique<Settings>(SettingsFileLocation(programDir),
                                               DataFolder(programDir), UserDataFolder(programDir));
    // What the editor is set to; an options.ini that cannot be read leaves
    // the defaults (restore point limits that keep more rather than fewer,
    // no description chosen for any image).
    try {
        if (QFileInfo::exists(settings->fileName())) {
            settings->load();
        }
    } catch (const Error&) {
    }
    return settings;
}

RestorePointSettings RestorePoints() {
    return EditorSettings()->restorePointSettings();
}

// With 32 phases, 32 gives index 31, while 0 and 33 are refused.
int PhaseIndex(const CommandLine& line, const RomDocument& document, int phase) {
    const int phases = document.phaseCount();
    if (phase < 1 || phase > phases) {
        throw UsageError(QStringLiteral("This ROM image has phases 1 to %1; there is no phase %2.")
                             .arg(phases)
                             .arg(phase),
                         line.command());
    }
    return phase - 1;
}

std::vector<int> PhaseListOption(const CommandLine& line, const QCommandLineOption& option,
                                 const RomDocument& document) {
    // Rethrown as a UsageError, a bad list gets the usage exit status and carries the command for
    // the --help hint.
    try {
        return ParsePhaseList(line.value(option), document.phaseCount());
    } catch (const Error& error) {
        throw UsageError(
            QStringLiteral("--%1: %2").arg(option.names().constLast(), error.message()),
            line.command());
    }
}

void WritePng(const QImage& picture, int scale, const QString& path) {
    WritePngFile(path, picture, scale);
}

void PrintLine(const QString& text) {
    // The temporary stream flushes when it is destroyed at the end of the statement, so successive
    // lines keep their order.
    QTextStream(stdout) << EscapeControlCharacters(text) << '\n';
}

void PrintFields(const QStringList& fields) {
    // Fields are escaped one by one before joining: a tab inside a field cannot pass for a
    // separator, and the separators themselves stay real tabs.
    QStringList escaped;
    for (const QString& field : fields) {
        escaped.append(EscapeControlCharacters(field));
    }
    QTextStream(stdout) << escaped.join(u'\t') << '\n';
}

void PrintError(const QString& message) {
    // Splitting first saves the line breaks from the escaping, which works on each line alone.
    QStringList lines = message.split(u'\n');
    for (QString& line : lines) {
        line = EscapeControlCharacters(line);
    }
    QTextStream(stderr) << lines.join(u'\n') << '\n';
}

} // namespace brickyard::cli
