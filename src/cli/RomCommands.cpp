/*
 * Checks a description against an image, prints the layout as JSON, reads or sets the starting
 * lives, and writes the demo image. Results go to standard output and notes on the chosen
 * description to standard error, so scripts can read the results alone. The commands that can
 * replace an existing file lock it before reading and keep the lock until the new bytes are
 * written; merely reading takes no lock.
 */
#include "cli/Commands.h"

#include <algorithm>
#include <optional>

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include "cli/CommandLine.h"
#include "core/Error.h"
#include "core/Text.h"
#include "core/files/FileIO.h"
#include "core/files/FileLimits.h"
#include "core/files/FileLock.h"
#include "core/rom/LayoutCheck.h"
#include "core/rom/RomDescription.h"
#include "demo/DemoImage.h"

namespace brickyard::cli {
namespace {

// The keys are the field names as they stand, and scripts may read them, so renaming one changes
// the command's output. QJsonObject sorts its keys, so the order here does not show in the printed
// text.
QJsonObject BlockJson(const BlockDefinition& block) {
    return QJsonObject{
        {QStringLiteral("Normal"), block.Normal},
        {QStringLiteral("CharacterOverlay"), block.CharacterOverlay},
        {QStringLiteral("CharacterPal"), block.CharacterPal},
        {QStringLiteral("LadderBelow"), block.LadderBelow},
        {QStringLiteral("LadderAboveBelow"), block.LadderAboveBelow},
        {QStringLiteral("UseWholeTSABelow"), block.UseWholeTSABelow},
        {QStringLiteral("LadderBelowByte1"), block.LadderBelowByte1},
        {QStringLiteral("LadderBelowByte2"), block.LadderBelowByte2},
        {QStringLiteral("LadderAbove"), block.LadderAbove},
        {QStringLiteral("Palette"), block.Palette},
    };
}

QJsonObject LayoutJson(const RomLayout& layout) {
    // Only the offsets the description gave; the rest of the table is unused.
    QJsonArray levels;
    // The count comes from the description, so it is capped before it is used as an index. A count
    // of kMaxLevels + 5 lists kMaxLevels offsets, while NumberOfLevels still prints the value as
    // given; a count of 0 gives an empty array.
    for (int p = 0; p < std::min(layout.NumberOfLevels, kMaxLevels); ++p) {
        levels.append(layout.LevelOffsets[static_cast<std::size_t>(p)]);
    }
    QJsonArray blocks;
    for (const BlockDefinition& block : layout.BlockTable) {
        blocks.append(BlockJson(block));
    }
    return QJsonObject{
        {QStringLiteral("NumberOfLevels"), layout.NumberOfLevels},
        {QStringLiteral("LevelOffsets"), levels},
        {QStringLiteral("LevelPaletteOffset"), layout.LevelPaletteOffset},
        {QStringLiteral("PatternTableStart"), layout.PatternTableStart},
        {QStringLiteral("SpritePatternTable"), layout.SpritePatternTable},
        {QStringLiteral("StartingLivesOffset"), layout.StartingLivesOffset},
        {QStringLiteral("BlockTable"), blocks},
    };
}

} // namespace

int RunCheck(const QStringList& arguments) {
    CommandLine line(QStringLiteral("check"),
                     QStringLiteral("Checks that the description file fits the ROM image. Prints "
                                    "each problem on a line of its own and exits with 1, or "
                                    "prints OK and exits with 0. With --rules, checks every "
                                    "phase against the description's rules instead: exits with "
                                    "0 when none is broken, 1 when some are, 2 on an error."));
    AddRomArgument(line);
    line.addOption(DescriptionOption());
    const QCommandLineOption rulesOption(
        QStringLiteral("rules"),
        QStringLiteral("Check the phases against the description's rules (Min, Max, [Rules])."));
    line.addOption(rulesOption);
    const QCommandLineOption jsonOption(
        QStringLiteral("json"),
        QStringLiteral("With --rules: print {\"problems\":[{\"phase\":n,\"rule\":name,"
                       "\"found\":n,\"limit\":n,\"cells\":[{\"row\":r,\"column\":c}]}]}."));
    line.addOption(jsonOption);
    if (!line.parse(arguments)) {
        return kExitDone;
    }
    // The rules check is a separate course with its own exit codes, so it leaves before the image
    // is read for the layout check.
    if (line.isSet(rulesOption)) {
        return CheckRules(line, line.isSet(jsonOption));
    }
    // Only reached without --rules, where --json has nothing to format.
    if (line.isSet(jsonOption)) {
        throw UsageError(QStringLiteral("--json goes with --rules."), QStringLiteral("check"));
    }
    // The image is read as bytes only: the check itself reads nothing at the
    // offsets it tests.
    const ByteArray rom = ReadWholeFile(line.positional(0), kMaxImageBytes);
    // The image's bytes take part in the choice, which is why the image is read before the
    // description.
    const DescriptionChoice choice =
        ChooseCliDescription(DescriptionPath(line), line.positional(0), rom);
    // On standard error, so that the output stays the findings alone for
    // the scripts that read it.
    if (choice.match != DescriptionMatch::Given) {
        PrintError(DescriptionChoiceText(choice));
    }
    const RomLayout layout = ReadROMDescription(choice.path);
    // A wrong rule value is as much a fault of the description.
    const QStringList problems = CheckLayout(layout, rom) + layout.Rules.errors;
    if (problems.isEmpty()) {
        PrintLine(QStringLiteral("OK"));
        return kExitDone;
    }
    for (const QString& problem : problems) {
        PrintLine(problem);
    }
    // Returned rather than thrown, since the findings have already been printed and an exception
    // would add another message.
    return kExitError;
}

int RunLayout(const QStringList& arguments) {
    CommandLine line(QStringLiteral("layout"),
                     QStringLiteral("Prints the layout the description file gives, as JSON."));
    line.addOption(DescriptionOption());
    if (!line.parse(arguments)) {
        return kExitDone;
    }
    const QString given = DescriptionPath(line);
    // No image is involved, so a description cannot be matched to one: without the option, the
    // default file is read.
    const RomLayout layout = ReadROMDescription(given.isEmpty() ? DefaultDescriptionPath() : given);
    // The stream is a temporary and flushes when it is destroyed at the end of this statement, so
    // the text is out before the return.
    QTextStream(stdout) << QJsonDocument(LayoutJson(layout)).toJson(QJsonDocument::Indented);
    return kExitDone;
}

int RunLives(const QStringList& arguments) {
    CommandLine line(QStringLiteral("lives"),
                     QStringLiteral("Prints the number of lives the game starts with, or sets it "
                                    "and saves the image."));
    AddRomArgument(line);
    const QCommandLineOption set(QStringLiteral("set"),
                                 QStringLiteral("New number of lives, 0 to 255."),
                                 QStringLiteral("n"));
    line.addOption(set);
    line.addOption(DescriptionOption());
    if (!line.parse(arguments)) {
        return kExitDone;
    }
    const bool setting = line.isSet(set);
    // The 0 is a filler for the reading case. As --set 0 is valid too, the steps below must go by
    // setting and not by the value of lives.
    const int lives = setting ? line.number(set, 0, 255) : 0;

    // Setting writes over the image: another writer must wait until this
    // one's change is in the file, and then read it.
    const QString rom = line.positional(0);
    std::optional<FileLock> lock;
    // Printing only reads, so it does not wait for other writers. The optional holds the lock
    // until after save.
    if (setting) {
        lock.emplace(rom);
    }
    const auto document = OpenDocument(rom, DescriptionPath(line), LoadDefaultPalette());
    if (!setting) {
        PrintLine(QString::number(document->startingLives()));
        return kExitDone;
    }
    // The range check above allows 0 to 255, exactly what a byte holds, so the cast loses nothing.
    document->setStartingLives(static_cast<std::uint8_t>(lives));
    document->save(QStringLiteral("lives"));
    return kExitDone;
}

int RunMakeDemo(const QStringList& arguments) {
    CommandLine line(QStringLiteral("make-demo"),
                     QStringLiteral("Writes the demo ROM image, demo.nes, into a folder. A "
                                    "demo.nes there that holds other bytes is replaced only with "
                                    "--force, after a restore point."));
    line.addPositional(QStringLiteral("DIR"),
                       QStringLiteral("Folder for demo.nes; created when missing."));
    const QCommandLineOption forceOption(
        QStringLiteral("force"),
        QStringLiteral("Replace a demo.nes that is not the demo image (a restore point keeps "
                       "it)."));
    line.addOption(forceOption);
    if (!line.parse(arguments)) {
        return kExitDone;
    }
    const QString folder = line.positional(0);
    // mkpath also creates missing parent folders and succeeds when the folder is already there, so
    // running the command again is no error.
    if (!QDir().mkpath(folder)) {
        throw Error(QStringLiteral("Cannot create folder %1").arg(DisplayPath(folder)));
    }
    const QString path = QDir(folder).filePath(QStringLiteral("demo.nes"));
    const ByteArray demo = MakeDemoImage();
    // Only a file that exists is compared; anything else in the way is for
    // the write to refuse.
    if (!QFileInfo(path).isFile()) {
        // With no file there, there are no old bytes to keep or compare, so neither a stamp nor a
        // restore point is needed.
        WriteWholeFile(path, demo);
        return kExitDone;
    }
    // Another writer must wait until this one's bytes are in the file.
    const FileLock lock(path);
    // Filled by the read below and handed to the write at the end, so the replacement is tied to
    // the bytes that were compared.
    FileStamp stamp;
    if (ReadWholeFile(path, kMaxImageBytes, &stamp) == demo) {
        // A build makes it again and again: the file is left as it is.
        return kExitDone;
    }
    // Refuses before anything is recorded, so a run without --force leaves both the file and its
    // restore points as they were.
    if (!line.isSet(forceOption)) {
        throw Error(QStringLiteral("%1 is not the demo image; give --force to replace it (a "
                                   "restore point keeps it).")
                        .arg(DisplayPath(path)));
    }
    // Recorded while the file still holds its old bytes, which is what makes the promised restore
    // point possible. After the write they would be gone.
    RecordImageWrite(path, demo, QStringLiteral("make-demo"));
    WriteWholeFile(path, demo, stamp);
    return kExitDone;
}

} // namespace brickyard::cli
