// The level data file reader on any bytes; an accepted file is imported into
// a phase of a small image that is open in a document, as Import Level does.

#include <algorithm>
#include <cstdio>

#include <QUndoStack>

#include "FuzzSupport.h"
#include "core/Error.h"
#include "core/document/RomDocument.h"
#include "core/exchange/LevelDataFile.h"
#include "core/graphics/LevelRenderer.h"

using namespace brickyard;

namespace {

constexpr int kPhases = 4;

// Opened once; each input undoes all it did, so that inputs do not depend
// on the ones before.
RomDocument& Opened() {
    static RomDocument* const document = [] {
        const fuzz::SmallImage image = fuzz::MakeSmallImage(kPhases);
        const QString rom = fuzz::ScratchPath(QStringLiteral("small.nes"));
        const QString description = fuzz::ScratchPath(QStringLiteral("small.ini"));
        fuzz::WriteFileBytes(rom, image.rom);
        const QByteArray text = image.description.toUtf8();
        fuzz::WriteFileBytes(description, {reinterpret_cast<const std::uint8_t*>(text.data()),
                                           static_cast<std::size_t>(text.size())});
        auto* opened = new RomDocument;
        try {
            opened->open(rom, description, LoadDefaultPalette());
        } catch (const Error& error) {
            std::fprintf(stderr, "%s\n", error.what());
            fuzz::Fail("the small image does not open");
        }
        return opened;
    }();
    return *document;
}

// The verdict and bytes as the file format defines them, written out plainly.
LevelData Expected(std::span<const std::uint8_t> file) {
    LevelData expected;
    if (file.empty() || file[0] != 'W') {
        return expected;
    }
    std::uint8_t last = 'W';
    for (std::size_t i = 1; i < kLevelDataSignature.size(); ++i) {
        last = i < file.size() ? file[i] : last;
        if (last != kLevelDataSignature[i]) {
            expected.verdict = LevelData::Verdict::InvalidHeader;
            return expected;
        }
    }
    expected.verdict = LevelData::Verdict::Accepted;
    for (std::size_t k = 0; k < kLevelBytes && 6 + k < file.size(); ++k) {
        expected.bytes[k] = file[6 + k] ^ kLevelDataMask;
    }
    return expected;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> file = fuzz::AsBytes(data, size);
    RomDocument& document = Opened();
    const ByteArray original = document.savedBytes();
    // The phase on screen and the phase imported into, chosen by the file.
    document.jumpTo(static_cast<int>(file.size() / kPhases % kPhases));
    const LevelGrid shown = document.grid();

    const LevelData decoded = DecodeLevelData(file);
    const LevelData expected = Expected(file);
    fuzz::Require(decoded.verdict == expected.verdict, "the level data verdict is wrong");
    if (decoded.verdict != LevelData::Verdict::Accepted) {
        return 0;
    }
    fuzz::Require(decoded.bytes == expected.bytes, "the level data bytes are wrong");
    const ByteArray encoded = EncodeLevelData(decoded.bytes);
    fuzz::Require(static_cast<int>(encoded.size()) == kLevelDataFileBytes &&
                      DecodeLevelData(encoded).bytes == decoded.bytes,
                  "a decoded level does not survive encoding");

    // An edit of the phase on screen, in the bytes at once: importing into
    // that phase replaces it, importing elsewhere keeps it.
    document.beginStroke();
    document.paintCells({QPoint(0, 0)}, static_cast<std::uint8_t>(shown[0] ^ 15));
    const LevelGrid edited = document.grid();
    fuzz::Require(LoadLevel(document.phaseBytes(document.currentPhase())) == edited,
                  "the edit did not reach the bytes");
    const int phase = static_cast<int>(file.size() % kPhases);
    const ByteArray before = document.bytes();
    const bool onScreen = document.importLevel(phase, decoded.bytes);
    fuzz::Require(onScreen == (phase == document.currentPhase()), "the import misjudged the phase");
    fuzz::Require(document.phaseBytes(phase) == decoded.bytes,
                  "the import did not write the phase");
    const std::size_t offset =
        static_cast<std::size_t>(document.layout().LevelOffsets[static_cast<std::size_t>(phase)]);
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (i < offset || i >= offset + kLevelBytes) {
            fuzz::Require(document.bytes()[i] == before[i], "the import wrote outside its phase");
        }
    }
    fuzz::Require(document.grid() == (onScreen ? LoadLevel(decoded.bytes) : edited),
                  "the import left the phase on screen wrong");
    const QImage level = document.levelPicture(true, kDefaultGridlineColour);
    fuzz::Require(level.width() == kLevelWidth && level.height() == kLevelHeight,
                  "the level picture has the wrong size");

    // Undo takes back both steps, whatever phase each was in.
    while (document.undoStack()->canUndo()) {
        document.undoStack()->undo();
    }
    fuzz::Require(document.bytes() == original && !document.isModified(),
                  "undo did not bring the image back");
    document.undoStack()->clear();
    return 0;
}
