#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "core/rom/IniFile.h"

namespace brickyard {

// How the game is started on a phase while the editor is linked to a running
// emulator: the description's optional [Play] section. Addresses are CPU
// addresses of the console's RAM, in hexadecimal like every offset.
struct PlaySettings {
    enum class Restart { PowerOn, SoftReset };

    // Pad buttons held for a number of frames; no buttons is a pause.
    struct InputStep {
        int frames = 0;
        // Among a, b, select, start, up, down, left, right; in that order.
        QStringList buttons;
        friend bool operator==(const InputStep&, const InputStep&) = default;
    };

    // The RAM byte holding the 0-based phase the game plays. Without it the
    // game is started on a phase by putting that phase in phase 1's place.
    std::optional<std::uint16_t> phaseAddress;
    // The RAM byte counting the lives left.
    std::optional<std::uint16_t> livesAddress;
    Restart restart = Restart::PowerOn;
    // Pressed from the restart on, one step after the other.
    std::vector<InputStep> startInput;
    // The frame after the restart at which the phase and lives are written;
    // without the key, the frame at which the start input ends.
    std::optional<int> setAfterFrames;
    // Every value of the section that could not be read, each naming its
    // key; such a value is left out (its default holds).
    QStringList problems;

    friend bool operator==(const PlaySettings&, const PlaySettings&) = default;
};

// A restart, or a start input, lasts at most this many frames (a minute).
inline constexpr int kMaxPlayFrames = 3600;
inline constexpr int kMaxStartInputSteps = 64;

// Reads [Play]. Never throws: what cannot be read goes into `problems`.
PlaySettings ReadPlaySettings(const IniFile& description);

// The frame after the restart at which the phase and lives are written.
int PhaseSetFrame(const PlaySettings& play);

} // namespace brickyard
