/*
 * Builds the text commands for the linked script and reads its answers. ChangedRuns and
 * StartCommand supply the parts of a LinkCommand, FormatLinkCommand writes them as lines, and
 * ReadLinkAcknowledgement takes the number out of the reply. The functions keep no state;
 * numbering and resending are up to the caller.
 */
#include "core/emulator/LinkCommand.h"

#include <QList>

namespace brickyard {
namespace {

constexpr std::int32_t kHeaderBytes = 16;
// A command line holds at most this many bytes of a run, so that a whole
// patch does not make one endless line.
constexpr std::size_t kRunBytes = 256;

QByteArray RestartWord(LinkCommand::Restart restart) {
    switch (restart) {
    case LinkCommand::Restart::PowerOn:
        return "poweron";
    case LinkCommand::Restart::SoftReset:
        return "softreset";
    case LinkCommand::Restart::None:
        break;
    }
    return "none";
}

} // namespace

QByteArray FormatLinkCommand(const LinkCommand& command) {
    QByteArray text = "brickyard-link 1\nsequence " + QByteArray::number(command.sequence) + '\n';
    for (const LinkCommand::Run& run : command.writes) {
        // Each piece gets its own offset. A run of 600 bytes at offset 16 gives lines for 16, 272
        // and 528 with 256, 256 and 88 bytes.
        for (std::size_t at = 0; at < run.bytes.size(); at += kRunBytes) {
            const std::size_t count = std::min(kRunBytes, run.bytes.size() - at);
            text += "rom " + QByteArray::number(run.offset + static_cast<std::int32_t>(at)) + ' ' +
                    QByteArray(reinterpret_cast<const char*>(run.bytes.data() + at),
                               static_cast<qsizetype>(count))
                        .toHex() +
                    '\n';
        }
    }
    text += "restart " + RestartWord(command.restart) + '\n';
    for (const PlaySettings::InputStep& step : command.input) {
        // A step without buttons is a wait; the word none keeps the line at three fields.
        const QByteArray buttons =
            step.buttons.isEmpty() ? QByteArray("none") : step.buttons.join(u'+').toLatin1();
        text += "input " + QByteArray::number(step.frames) + ' ' + buttons + '\n';
    }
    text += "set-at " + QByteArray::number(command.setAtFrame) + '\n';
    for (const LinkCommand::RamByte& byte : command.ram) {
        text +=
            "ram " + QByteArray::number(byte.address) + ' ' + QByteArray::number(byte.value) + '\n';
    }
    if (command.screenshot) {
        text += "screenshot\n";
    }
    return text + "end\n";
}

std::optional<int> ReadLinkAcknowledgement(const QByteArray& text) {
    const QList<QByteArray> lines = text.split('\n');
    // The newline after end makes split return an empty fourth piece. A file cut short or with
    // text after it therefore fails here.
    if (lines.size() != 4 || lines[0] != "brickyard-link-ack 1" ||
        !lines[1].startsWith("sequence ") || lines[2] != "end" || !lines[3].isEmpty()) {
        return std::nullopt;
    }
    bool number = false;
    // 9 is the length of "sequence ". toInt clears number for text that is no number or does not
    // fit an int; zero and negative numbers are refused below.
    const int sequence = lines[1].mid(9).toInt(&number);
    return number && sequence > 0 ? std::optional<int>(sequence) : std::nullopt;
}

std::vector<LinkCommand::Run> ChangedRuns(const ByteArray& from, const ByteArray& to,
                                          const std::vector<bool>& resend) {
    std::vector<LinkCommand::Run> runs;
    const auto size = static_cast<std::int32_t>(std::min(from.size(), to.size()));
    for (std::int32_t i = kHeaderBytes; i < size; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // A given resend is read without a bounds check, so it must reach as far as the shorter
        // image.
        if (from[at] == to[at] && (resend.empty() || !resend[at])) {
            continue;
        }
        // A byte joins the last run only when it follows it directly. Changes at 20, 21 and 25
        // give a run of two bytes at 20 and one of a single byte at 25.
        if (runs.empty() ||
            runs.back().offset + static_cast<std::int32_t>(runs.back().bytes.size()) != i) {
            runs.push_back({i, {}});
        }
        runs.back().bytes.push_back(to[at]);
    }
    return runs;
}

// Leaves sequence and writes at their defaults for LiveLink::send to fill in. The restart is never
// None: whatever is not a soft reset becomes a power-on.
LinkCommand StartCommand(const PlaySettings& play, int phase, std::uint8_t lives) {
    LinkCommand command;
    command.restart = play.restart == PlaySettings::Restart::SoftReset
                          ? LinkCommand::Restart::SoftReset
                          : LinkCommand::Restart::PowerOn;
    command.input = play.startInput;
    command.setAtFrame = PhaseSetFrame(play);
    // Without this address no RAM byte picks the phase, so the image itself must start on it,
    // which LiveLink::playImage sees to.
    if (play.phaseAddress) {
        command.ram.push_back({*play.phaseAddress, static_cast<std::uint8_t>(phase)});
    }
    if (play.livesAddress) {
        command.ram.push_back({*play.livesAddress, lives});
    }
    return command;
}

} // namespace brickyard
