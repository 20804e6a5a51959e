#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QByteArray>

#include "core/Bytes.h"
#include "core/rom/PlaySettings.h"

namespace brickyard {

// One command of the editor to the script in a linked emulator
// (EditorLink.lua describes the text): bytes for the running image, how to
// restart the game, what to press, which RAM bytes to set and when.
struct LinkCommand {
    enum class Restart { None, PowerOn, SoftReset };
    struct Run {
        std::int32_t offset = 0;
        ByteArray bytes;
        friend bool operator==(const Run&, const Run&) = default;
    };
    struct RamByte {
        std::uint16_t address = 0;
        std::uint8_t value = 0;
        friend bool operator==(const RamByte&, const RamByte&) = default;
    };

    int sequence = 0;
    std::vector<Run> writes;
    Restart restart = Restart::None;
    std::vector<PlaySettings::InputStep> input;
    int setAtFrame = 0;
    std::vector<RamByte> ram;
    bool screenshot = false;

    friend bool operator==(const LinkCommand&, const LinkCommand&) = default;
};

// The command file's text.
QByteArray FormatLinkCommand(const LinkCommand& command);

// The sequence number an acknowledgement confirms; nothing for a file that
// is not a whole acknowledgement.
std::optional<int> ReadLinkAcknowledgement(const QByteArray& text);

// The bytes `to` holds where it differs from `from`, or where `resend` is
// set, as runs; the image's header (16 bytes) is left out, since a running
// emulator cannot change it. Both have the same size, `resend` that or none.
std::vector<LinkCommand::Run> ChangedRuns(const ByteArray& from, const ByteArray& to,
                                          const std::vector<bool>& resend = {});

// What the game is started with on `phase` after a restart as the
// description's [Play] says: its restart, start input, and the phase and
// lives written into RAM at its frame.
LinkCommand StartCommand(const PlaySettings& play, int phase, std::uint8_t lives);

} // namespace brickyard
