#include "core/document/RomDocument.h"

#include <algorithm>

#include "core/Error.h"
#include "core/FileIO.h"
#include "core/graphics/BlockSheet.h"
#include "core/graphics/LevelRenderer.h"
#include "core/rom/LayoutCheck.h"
#include "core/rom/RomDescription.h"

namespace brickyard {

QString PhaseTitle(int phase) {
    return kApplicationTitle + QStringLiteral(" - Phase ") + QString::number(phase + 1);
}

void RomDocument::openRom(const QString& romPath, const QString& descriptionPath,
                          const NESColourTable& colours) {
    ByteArray rom = ReadWholeFile(romPath);
    // Offsets of phases the description does not name keep their values.
    RomLayout layout = Layout;
    ReadROMDescription(descriptionPath, layout);
    const QStringList problems = CheckLayout(layout, rom);
    if (!problems.isEmpty()) {
        throw Error(QStringLiteral("Brickyard cannot use this ROM image with the description file "
                                   "%1:\n\n%2")
                        .arg(DisplayPath(descriptionPath), problems.join(u'\n')));
    }
    const LevelPaletteBytes palettes = LoadLevelPalettes(rom, layout.LevelPaletteOffset);
    std::optional<QImage> sheet = BuildBlockSheet(layout, {rom, palettes, colours});

    ROMData = std::move(rom);
    ROMFileName = romPath;
    Layout = layout;
    LevelPalettes = palettes;
    BlockSheet = std::move(sheet);
    CurrentPhase = 0;
    open_ = true;
    LoadLevel();
}

void RomDocument::closeRom() {
    BlockSheet.reset();
    ROMData.clear();
    open_ = false;
}

void RomDocument::saveRom() {
    StoreLevel();
    WriteWholeFile(ROMFileName, ROMData);
}

std::size_t RomDocument::phaseOffset(int phase) const {
    return static_cast<std::size_t>(Layout.LevelOffsets[static_cast<std::size_t>(phase)]);
}

int RomDocument::clampedPhase(int phase) const {
    return std::clamp(phase, 0, std::max(Layout.NumberOfLevels, 1) - 1);
}

void RomDocument::LoadLevel() {
    if (!open_) {
        return;
    }
    LevelGrid = brickyard::LoadLevel(
        ConstPackedLevel(ROMData.data() + phaseOffset(CurrentPhase), kLevelBytes));
}

void RomDocument::StoreLevel() {
    if (!open_) {
        return;
    }
    brickyard::StoreLevel(LevelGrid,
                          PackedLevel(ROMData.data() + phaseOffset(CurrentPhase), kLevelBytes));
}

void RomDocument::pageForward() {
    StoreLevel();
    CurrentPhase = CurrentPhase >= Layout.NumberOfLevels - 1 ? 0 : CurrentPhase + 1;
    LoadLevel();
}

void RomDocument::pageBack() {
    StoreLevel();
    CurrentPhase = CurrentPhase <= 0 ? Layout.NumberOfLevels - 1 : CurrentPhase - 1;
    LoadLevel();
}

void RomDocument::jumpTo(int phase) {
    StoreLevel();
    CurrentPhase = clampedPhase(phase);
    LoadLevel();
}

void RomDocument::requireOpen() const {
    if (!open_) {
        throw Error(QStringLiteral("Brickyard has no ROM image open."));
    }
}

LevelBytes RomDocument::phaseBytes(int phase) const {
    requireOpen();
    LevelBytes bytes{};
    const auto first =
        ROMData.begin() + static_cast<std::ptrdiff_t>(phaseOffset(clampedPhase(phase)));
    std::copy_n(first, kLevelBytes, bytes.begin());
    return bytes;
}

bool RomDocument::importLevel(int phase, const LevelBytes& bytes) {
    requireOpen();
    const int target = clampedPhase(phase);
    std::copy(bytes.begin(), bytes.end(),
              ROMData.begin() + static_cast<std::ptrdiff_t>(phaseOffset(target)));
    if (target != CurrentPhase) {
        return false;
    }
    LoadLevel();
    return true;
}

std::uint8_t RomDocument::startingLives() const {
    requireOpen();
    return ROMData.at(static_cast<std::size_t>(Layout.StartingLivesOffset));
}

void RomDocument::setStartingLives(std::uint8_t lives) {
    requireOpen();
    ROMData.at(static_cast<std::size_t>(Layout.StartingLivesOffset)) = lives;
}

void RomDocument::rebuildBlockSheet(const NESColourTable& colours) {
    if (!open_) {
        return;
    }
    BlockSheet = BuildBlockSheet(Layout, {ROMData, LevelPalettes, colours});
}

bool RomDocument::insideGrid(int column, int row) {
    return column >= 0 && column < kGridColumns && row >= 0 && row < kGridRows;
}

bool RomDocument::placeBlock(int column, int row) {
    if (!insideGrid(column, row)) {
        return false;
    }
    LevelGrid[static_cast<std::size_t>(row * kGridColumns + column)] =
        static_cast<std::uint8_t>(SelectedBlock & 0x0F);
    return true;
}

bool RomDocument::pickBlock(int column, int row) {
    if (!insideGrid(column, row)) {
        return false;
    }
    SelectedBlock = LevelGrid[static_cast<std::size_t>(row * kGridColumns + column)];
    return true;
}

bool RomDocument::choosePickerBlock(int column, int row) {
    if (column < 0 || column >= kPickerColumns || row < 0 || row >= kPickerRows) {
        return false;
    }
    SelectedBlock = column + row * kPickerColumns;
    return true;
}

QImage RomDocument::levelPicture(std::uint8_t gridlineColour) const {
    return DrawLevel(LevelGrid, BlockSheet ? &*BlockSheet : nullptr, ShowGridlines, gridlineColour);
}

QImage RomDocument::pickerPicture() const {
    return DrawBlockPicker(BlockSheet ? &*BlockSheet : nullptr, SelectedBlock);
}

} // namespace brickyard
