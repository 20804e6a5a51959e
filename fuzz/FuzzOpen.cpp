// The whole way from a description and an image to the pictures on screen:
// read the description, check it against the image, and only when it fits
// take the level palettes, build the block sheet and draw every phase and the
// picker. Then the same files through RomDocument::open, on a document
// that has the small image open: it must take the new image exactly when the
// check passed, and otherwise stay as it was.
//
// Input: see SplitOpenInput. The custom mutator keeps that framing, mutating
// the description or the image, so the fuzzer does not spend its time on
// broken length fields.

#include <cstdio>
#include <random>

#include <QUndoStack>

#include "FuzzSupport.h"
#include "core/Error.h"
#include "core/document/RomDocument.h"
#include "core/graphics/BlockSheet.h"
#include "core/graphics/LevelRenderer.h"
#include "core/rom/IniFile.h"
#include "core/rom/LayoutCheck.h"
#include "core/rom/RomDescription.h"

using namespace brickyard;

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

struct Files {
    QString smallRom = fuzz::ScratchPath(QStringLiteral("small.nes"));
    QString smallDescription = fuzz::ScratchPath(QStringLiteral("small.ini"));
    QString rom = fuzz::ScratchPath(QStringLiteral("input.nes"));
    QString description = fuzz::ScratchPath(QStringLiteral("input.ini"));
};

const fuzz::SmallImage& Small() {
    static const fuzz::SmallImage image = fuzz::MakeSmallImage(3);
    return image;
}

const Files& ScratchFiles() {
    static const Files files = [] {
        Files made;
        fuzz::WriteFileBytes(made.smallRom, Small().rom);
        const QByteArray text = Small().description.toUtf8();
        fuzz::WriteFileBytes(made.smallDescription,
                             {reinterpret_cast<const std::uint8_t*>(text.data()),
                              static_cast<std::size_t>(text.size())});
        return made;
    }();
    return files;
}

void OpenOrFail(RomDocument& document, const QString& rom, const QString& description) {
    try {
        document.open(rom, description, LoadDefaultPalette());
    } catch (const Error& error) {
        std::fprintf(stderr, "%s\n", error.what());
        fuzz::Fail("the small image does not open");
    }
}

// What the editor shows of an image whose layout passed the check.
struct Shown {
    QImage sheet;
    std::vector<QImage> levels;
};

Shown Show(const RomLayout& layout, std::span<const std::uint8_t> rom) {
    const LevelPaletteBytes palettes = LoadLevelPalettes(rom, layout.LevelPaletteOffset);
    const NESColourTable colours = LoadDefaultPalette();
    const std::optional<QImage> sheet = BuildBlockSheet(layout, {rom, palettes, colours});
    fuzz::Require(sheet.has_value(), "a layout that passed the check has no block sheet");
    Shown shown{*sheet, {}};
    for (int p = 0; p < layout.NumberOfLevels; ++p) {
        const auto offset =
            static_cast<std::size_t>(layout.LevelOffsets[static_cast<std::size_t>(p)]);
        const LevelGrid grid = LoadLevel(ConstPackedLevel(rom.data() + offset, kLevelBytes));
        shown.levels.push_back(DrawLevel(grid, &shown.sheet, false, 0));
    }
    // Grid lines in a colour that may lie past the table's end, and a picker
    // selection that may lie outside the picker.
    const auto gridline = static_cast<std::uint8_t>(layout.StartingLivesOffset);
    DrawLevel(LevelGrid{}, &shown.sheet, true, gridline);
    DrawLevel(LevelGrid{}, nullptr, true, gridline);
    DrawBlockPicker(&shown.sheet, layout.LevelPaletteOffset % (kBlockTypes + 2) - 1);
    return shown;
}

// The editor never reads the image's header, so its bytes are free to say
// which commands to run: two bytes a command, an operation and an argument.
constexpr std::size_t kHeaderBytes = 16;

// A grid or picker position from a byte, reaching past every edge.
int ColumnOf(std::uint8_t argument) {
    return (argument & 15) - 2;
}
int RowOf(std::uint8_t argument) {
    return (argument >> 4) - 4;
}

// The commands of the main window in any order, with any argument, undo
// and redo included. While an image is open the phase on screen stays one
// of its phases and the bytes hold its edits; after Close ROM only the phase,
// import and lives operations may fail, with Error.
void RunCommands(RomDocument& document, std::span<const std::uint8_t> script) {
    const std::int32_t phases = document.phaseCount();
    for (std::size_t i = 0; i + 1 < script.size(); i += 2) {
        const std::uint8_t argument = script[i + 1];
        const auto signedArgument = static_cast<std::int8_t>(argument);
        try {
            switch (script[i] % 13) {
            case 0:
                document.pageForward();
                break;
            case 1:
                document.pageBack();
                break;
            case 2:
                document.jumpTo(signedArgument);
                break;
            case 3:
                document.beginStroke();
                break;
            case 4:
                document.paintCells({QPoint(ColumnOf(argument), RowOf(argument))},
                                    static_cast<std::uint8_t>(argument));
                break;
            case 5:
                document.undoStack()->undo();
                break;
            case 6:
                document.importLevel(signedArgument, document.phaseBytes(argument % 7 - 3));
                break;
            case 7:
                document.setStartingLives(argument);
                break;
            case 8:
                document.levelPicture(argument % 2 == 0, argument);
                document.pickerPicture(argument % kBlockTypes);
                break;
            case 9:
                // Every edit is in the bytes as soon as it is made.
                fuzz::Require(!document.isOpen() ||
                                  LoadLevel(document.phaseBytes(document.currentPhase())) ==
                                      document.grid(),
                              "the bytes lag behind the phase on screen");
                break;
            case 10:
                document.close();
                break;
            case 11:
                document.undoStack()->redo();
                break;
            case 12:
                document.replaceBytes(document.savedBytes(), QStringLiteral("Revert"));
                break;
            }
        } catch (const Error&) {
            fuzz::Require(!document.isOpen(), "a command failed on an open image");
        }
        if (document.isOpen()) {
            fuzz::Require(document.currentPhase() >= 0 && document.currentPhase() < phases,
                          "the phase on screen left the image's phases");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::OpenInput input = fuzz::SplitOpenInput(fuzz::AsBytes(data, size));
    const Files& files = ScratchFiles();

    // In memory: a fresh layout, as the document below reads it.
    RomLayout layout;
    bool read = true;
    try {
        layout = ReadROMDescription(IniFile::FromText(fuzz::Utf8Text(input.description)));
    } catch (const Error&) {
        read = false;
    }
    const bool usable = read && CheckLayout(layout, input.rom).isEmpty();
    std::optional<Shown> shown;
    if (usable) {
        shown = Show(layout, input.rom);
    }

    // Through files, onto a document that is open on the small image.
    fuzz::WriteFileBytes(files.rom, input.rom);
    fuzz::WriteFileBytes(files.description, input.description);
    RomDocument document;
    OpenOrFail(document, files.smallRom, files.smallDescription);
    document.jumpTo(1);
    document.paintCells({QPoint(3, 4)}, 5);
    const ByteArray bytesBefore = document.bytes();
    const QString fileNameBefore = document.fileName();
    const RomLayout layoutBefore = document.layout();
    const int phaseBefore = document.currentPhase();
    const LevelGrid gridBefore = document.grid();
    const QImage sheetBefore = *document.blockSheet();
    const int stepsBefore = document.undoStack()->count();
    bool opened = true;
    try {
        document.open(files.rom, files.description, LoadDefaultPalette());
    } catch (const Error& error) {
        opened = false;
        // "this ROM image", or "this file" for one in which nothing the
        // description names lies.
        fuzz::Require(
            !read ||
                error.message().startsWith(QStringLiteral("Brickyard cannot use this ROM image")) ||
                error.message().startsWith(QStringLiteral("Brickyard cannot use this file")),
            "a layout was refused with another message");
    }
    fuzz::Require(opened == usable, "the document and the check disagree on the image");
    if (!opened) {
        fuzz::Require(document.isOpen() && document.bytes() == bytesBefore &&
                          document.fileName() == fileNameBefore &&
                          document.layout() == layoutBefore &&
                          document.currentPhase() == phaseBefore && document.grid() == gridBefore &&
                          *document.blockSheet() == sheetBefore &&
                          document.undoStack()->count() == stepsBefore,
                      "a refused image changed the document");
        return 0;
    }
    fuzz::Require(std::equal(document.bytes().begin(), document.bytes().end(), input.rom.begin(),
                             input.rom.end()) &&
                      document.layout() == layout && document.currentPhase() == 0 &&
                      document.blockSheet() != nullptr && *document.blockSheet() == shown->sheet,
                  "the document does not hold the image it opened");

    // Every phase as the document shows it, paging forward all the way round.
    for (int p = 0; p < layout.NumberOfLevels; ++p) {
        fuzz::Require(document.currentPhase() == p, "paging skipped a phase");
        fuzz::Require(document.levelPicture(false, 0) == shown->levels[static_cast<std::size_t>(p)],
                      "the document draws a phase differently");
        document.pageForward();
    }
    fuzz::Require(document.currentPhase() == 0, "paging did not wrap around");
    document.pageBack();
    document.pickerPicture(0);
    document.setStartingLives(static_cast<std::uint8_t>(document.startingLives() + 1));

    // Saving without an edit of the grid gives the bytes back, with the one
    // changed lives byte.
    document.save();
    const ByteArray saved = fuzz::ReadFileBytes(files.rom);
    fuzz::Require(saved == document.bytes(), "the saved image differs from the document");
    const auto lives = static_cast<std::size_t>(layout.StartingLivesOffset);
    for (std::size_t i = 0; i < saved.size(); ++i) {
        if (i != lives) {
            fuzz::Require(saved[i] == input.rom[i], "saving changed a byte that was not edited");
        }
    }

    RunCommands(document, input.rom.first(std::min<std::size_t>(input.rom.size(), kHeaderBytes)));
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned int seed) {
    const fuzz::OpenInput input = fuzz::SplitOpenInput(fuzz::AsBytes(data, size));
    ByteArray description(input.description.begin(), input.description.end());
    ByteArray rom(input.rom.begin(), input.rom.end());
    const std::size_t used = 4 + description.size() + rom.size();
    const std::size_t room = maxSize > used ? maxSize - used : 0;
    std::minstd_rand random(seed);
    ByteArray* part = random() % 2 == 0 ? &description : &rom;
    if (part->empty() && room == 0) {
        part = part == &rom ? &description : &rom;
    }
    if (part->empty() && room == 0) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    const std::size_t old = part->size();
    part->resize(old + room);
    part->resize(LLVMFuzzerMutate(part->data(), old, old + room));
    const ByteArray joined = fuzz::JoinOpenInput(description, rom);
    if (joined.size() > maxSize) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    std::copy(joined.begin(), joined.end(), data);
    return joined.size();
}
