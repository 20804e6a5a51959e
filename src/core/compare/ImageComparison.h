#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/rom/LevelCodec.h"
#include "core/rom/RomLayout.h"

namespace brickyard {

// One cell of a phase that holds another block type in the second image.
// Row and column count from 0.
struct CellChange {
    int row = 0;
    int column = 0;
    std::uint8_t from = 0;
    std::uint8_t to = 0;
    friend bool operator==(const CellChange&, const CellChange&) = default;
};

// A phase (0-based) whose bytes differ, decoded as it is in each image.
struct PhaseChange {
    PhaseChange() = default;
    // Taken from decoded grids, so that a comparison builds each change in
    // place.
    PhaseChange(int changedPhase, const LevelGrid& was, const LevelGrid& becomes)
        : phase(changedPhase), before(was), after(becomes) {}

    int phase = 0;
    LevelGrid before{};
    LevelGrid after{};

    // The cells whose block types differ, in row-major order.
    std::vector<CellChange> cells() const;
    // Whether the cell (row-major index) differs.
    bool changed(int cell) const {
        return before[static_cast<std::size_t>(cell)] != after[static_cast<std::size_t>(cell)];
    }
    friend bool operator==(const PhaseChange&, const PhaseChange&) = default;
};

struct LivesChange {
    std::uint8_t from = 0;
    std::uint8_t to = 0;
    friend bool operator==(const LivesChange&, const LivesChange&) = default;
};

// Bytes [offset, offset + length) of the images.
struct ByteRun {
    std::int64_t offset = 0;
    std::int64_t length = 0;
    friend bool operator==(const ByteRun&, const ByteRun&) = default;
};

// What differs between two images of one description.
struct ImageDifference {
    // In ascending phase order.
    std::vector<PhaseChange> phases;
    // Nothing when the lives byte is the same.
    std::optional<LivesChange> lives;
    // Maximal runs of differing bytes outside the phases and the lives byte,
    // in ascending order. Images of different sizes end with the longer
    // one's tail as one run starting at the shorter length.
    std::vector<ByteRun> elsewhere;

    bool isEmpty() const { return phases.empty() && !lives && elsewhere.empty(); }
    // How many bytes the elsewhere runs cover.
    std::int64_t elsewhereBytes() const;
    // The first differing phase after `from` going forward (or before it
    // going back), wrapping around; `from` itself when it is the only one;
    // nothing when no phase differs.
    std::optional<int> nextPhase(int from, bool forward) const;
    // The change of the phase, or null when it is the same.
    const PhaseChange* phase(int phase) const;

    friend bool operator==(const ImageDifference&, const ImageDifference&) = default;
};

// Compares the images at the places the layout gives. Both must hold every
// phase and the lives byte the layout names (CheckLayout accepts both);
// Error is thrown otherwise.
ImageDifference CompareImages(const RomLayout& layout, std::span<const std::uint8_t> before,
                              std::span<const std::uint8_t> after);

} // namespace brickyard
