#pragma once

#include <cstdint>
#include <optional>

#include <QImage>
#include <QString>

#include "core/Bytes.h"
#include "core/exchange/LevelDataFile.h"
#include "core/graphics/NesColours.h"
#include "core/rom/LevelCodec.h"
#include "core/rom/RomLayout.h"

namespace brickyard {

inline const QString kApplicationTitle = QStringLiteral("Brickyard v1.0");

// The caption for a 0-based phase: "Brickyard v1.0 - Phase <phase + 1>".
QString PhaseTitle(int phase);

// The opened ROM image and what the editor shows of it. Owned by the main
// window; dialogs and the command line reach it by reference. Every
// operation keeps CurrentPhase within the phases and never reads or writes
// outside ROMData: an image is only taken on when its layout fits it.
class RomDocument {
public:
    // Every byte of the opened file, header included; empty while closed.
    ByteArray ROMData;
    // Where Save ROM writes; kept by Close ROM.
    QString ROMFileName;
    RomLayout Layout;
    // The phase on screen, unpacked; edits live here until StoreLevel.
    brickyard::LevelGrid LevelGrid{};
    std::int32_t CurrentPhase = 0;
    LevelPaletteBytes LevelPalettes{};
    // Every block picture; absent until an image is opened.
    std::optional<QImage> BlockSheet;
    // The block type that the mouse places (0..15).
    std::int32_t SelectedBlock = 0;
    bool ShowGridlines = false;

    bool isOpen() const { return open_; }

    // Reads the image and its description into temporaries, checks that the
    // layout fits the image, decodes the block sheet, and only then takes
    // them on, showing phase 0. On any failure Error is thrown and the
    // document is exactly as it was (still on its old image, or closed).
    // The refusal of a layout begins "Brickyard cannot use this ROM image".
    void openRom(const QString& romPath, const QString& descriptionPath,
                 const NESColourTable& colours);
    // Forgets the image and the sheet; keeps ROMFileName, CurrentPhase,
    // LevelGrid and SelectedBlock.
    void closeRom();
    // StoreLevel, then writes ROMData over ROMFileName atomically.
    void saveRom();

    void LoadLevel();
    void StoreLevel();

    // StoreLevel, then one phase up or down with wrap-around, then LoadLevel.
    void pageForward();
    void pageBack();
    // StoreLevel, then LoadLevel of the phase (kept within the phases).
    void jumpTo(int phase);

    // The phase, import and lives operations throw Error while closed.
    // The 48 bytes of a phase as last stored.
    LevelBytes phaseBytes(int phase) const;
    // Puts 48 bytes into a phase of ROMData; the phase on screen is
    // reloaded (its unstored edits dropped). Returns whether it was on screen.
    bool importLevel(int phase, const LevelBytes& bytes);

    std::uint8_t startingLives() const;
    void setStartingLives(std::uint8_t lives);

    // Redecodes every block picture, e.g. after the palette changed.
    void rebuildBlockSheet(const NESColourTable& colours);

    // Cell edits by grid position; positions outside the grid do nothing
    // and return false.
    bool placeBlock(int column, int row);
    bool pickBlock(int column, int row);
    // Chooses the block type shown at a picker position; false outside.
    bool choosePickerBlock(int column, int row);

    QImage levelPicture(std::uint8_t gridlineColour) const;
    QImage pickerPicture() const;

private:
    // Throws Error while no image is open: there are no bytes to reach.
    void requireOpen() const;
    std::size_t phaseOffset(int phase) const;
    int clampedPhase(int phase) const;
    static bool insideGrid(int column, int row);

    bool open_ = false;
};

} // namespace brickyard
