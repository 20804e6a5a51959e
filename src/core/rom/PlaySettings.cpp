/*
 * Turns the [Play] section into a PlaySettings and works out the frame at which phase and lives
 * are written. ReadPlaySettings runs one PlayReader over the section. A missing key quietly gives
 * that setting's default, while a value that is present but wrong also adds a line to the reader's
 * shared problem list, which is why that list is collected last. The start input is cut at commas
 * and each part goes through ReadStep. PhaseSetFrame needs only the finished struct.
 */
#include "core/rom/PlaySettings.h"

#include <QCoreApplication>

#include "core/IntegerText.h"

namespace brickyard {
namespace {

const QString kSection = QStringLiteral("Play");
// ReadStep walks this list to build a step, so the order here is the order of InputStep::buttons.
const QStringList kButtons = {QStringLiteral("a"),      QStringLiteral("b"),
                              QStringLiteral("select"), QStringLiteral("start"),
                              QStringLiteral("up"),     QStringLiteral("down"),
                              QStringLiteral("left"),   QStringLiteral("right")};

// Both ranges include their ends: 0x07FF passes and 0x0800 does not.
bool IsRamAddress(std::int32_t address) {
    return (address >= 0 && address <= 0x07FF) || (address >= 0x6000 && address <= 0x7FFF);
}

// One step, "frames:buttons"; nothing when it is malformed.
std::optional<PlaySettings::InputStep> ReadStep(const QString& text) {
    const qsizetype colon = text.indexOf(u':');
    if (colon < 0) {
        return std::nullopt;
    }
    bool number = false;
    const int frames = text.left(colon).trimmed().toInt(&number);
    // A step lasts at least one frame. The upper bound also keeps the sum in input() small: 64
    // steps of 3600 frames make 230400, far inside an int.
    if (!number || frames < 1 || frames > kMaxPlayFrames) {
        return std::nullopt;
    }
    PlaySettings::InputStep step{frames, {}};
    const QString buttons = text.mid(colon + 1).trimmed().toLower();
    if (buttons == u"none") {
        return step;
    }
    // Empty parts are kept by split, so "60:" and "2:a+" each yield an empty button name, which
    // the list does not contain, and the step is refused.
    QStringList pressed = buttons.split(u'+');
    for (QString& button : pressed) {
        button = button.trimmed();
        if (!kButtons.contains(button)) {
            return std::nullopt;
        }
    }
    // Rebuilding from kButtons sorts the buttons and drops repeats: "b+a+a" becomes a, b. Steps
    // that press the same buttons for the same time therefore compare equal however they were
    // written.
    for (const QString& button : kButtons) {
        if (pressed.contains(button)) {
            step.buttons.append(button);
        }
    }
    return step;
}

class PlayReader {
public:
    explicit PlayReader(const IniFile& ini) : ini_(ini) {}

    std::optional<std::uint16_t> address(QStringView key) {
        const auto text = ini_.value(kSection, key);
        if (!text) {
            return std::nullopt;
        }
        const auto value = ParseHexOffset(*text);
        // The range is checked on the wide value, before the cast: 0x10000 cut to 16 bits would be
        // 0 and pass for an address.
        if (value && IsRamAddress(*value)) {
            return static_cast<std::uint16_t>(*value);
        }
        problem(key, *text,
                QCoreApplication::translate(
                    "brickyard::Errors",
                    "not a RAM address (hexadecimal 0000 to 07FF, or 6000 to 7FFF)"));
        return std::nullopt;
    }

    PlaySettings::Restart restart() {
        const auto text = ini_.value(kSection, u"Restart");
        if (!text || text->compare(u"poweron", Qt::CaseInsensitive) == 0) {
            return PlaySettings::Restart::PowerOn;
        }
        if (text->compare(u"softreset", Qt::CaseInsensitive) == 0) {
            return PlaySettings::Restart::SoftReset;
        }
        problem(u"Restart", *text,
                QCoreApplication::translate("brickyard::Errors", "write poweron or softreset"));
        return PlaySettings::Restart::PowerOn;
    }

    std::optional<int> frames(QStringView key) {
        const auto text = ini_.value(kSection, key);
        if (!text) {
            return std::nullopt;
        }
        bool number = false;
        const int value = text->toInt(&number);
        // Zero is accepted here, unlike in a step: it means the frame of the restart itself.
        if (number && value >= 0 && value <= kMaxPlayFrames) {
            return value;
        }
        problem(key, *text,
                QCoreApplication::translate("brickyard::Errors",
                                            "write a number of frames from 0 to %1")
                    .arg(kMaxPlayFrames));
        return std::nullopt;
    }

    std::vector<PlaySettings::InputStep> input() {
        const auto text = ini_.value(kSection, u"StartInput");
        // A blank value means no input and is not a problem. A lone comma is one, since it splits
        // into two empty parts that ReadStep refuses.
        if (!text || text->trimmed().isEmpty()) {
            return {};
        }
        std::vector<PlaySettings::InputStep> steps;
        int total = 0;
        const QStringList parts = text->split(u',');
        for (const QString& part : parts) {
            const auto step = ReadStep(part);
            // One bad step discards the whole input, as a shortened sequence would press the later
            // buttons at the wrong time. The count is tested on the first pass too, so an overlong
            // list is refused before anything is added to the total.
            if (!step || parts.size() > kMaxStartInputSteps) {
                problem(u"StartInput", *text,
                        QCoreApplication::translate(
                            "brickyard::Errors",
                            "write steps such as 60:none,2:start,30:none (frames, then none or "
                            "buttons joined by +: a, b, select, start, up, down, left, right)"));
                return {};
            }
            total += step->frames;
            steps.push_back(*step);
        }
        // Each step may be within the limit while the sum is not: 2000:none,2000:start lasts 4000
        // frames and is refused. Exactly 3600 is accepted.
        if (total > kMaxPlayFrames) {
            problem(u"StartInput", *text,
                    QCoreApplication::translate("brickyard::Errors",
                                                "the steps last %1 frames, at most %2")
                        .arg(total)
                        .arg(kMaxPlayFrames));
            return {};
        }
        return steps;
    }

    QStringList problems() const { return problems_; }

private:
    void problem(QStringView key, const QString& text, const QString& reason) {
        // The three texts go into a single arg call, so a "%2" inside the user's value is kept as
        // text and not replaced.
        problems_.append(QStringLiteral("[Play] %1 = %2: %3").arg(key, text, reason));
    }

    // Held by reference: the IniFile must outlive the reader.
    const IniFile& ini_;
    QStringList problems_;
};

} // namespace

PlaySettings ReadPlaySettings(const IniFile& description) {
    PlayReader read(description);
    PlaySettings play;
    play.phaseAddress = read.address(u"PhaseAddress");
    play.livesAddress = read.address(u"LivesAddress");
    play.restart = read.restart();
    play.startInput = read.input();
    play.setAfterFrames = read.frames(u"SetAfterFrames");
    // problems() copies what has been gathered so far, so it has to follow the last of the reads
    // above. A key read after it would lose its message.
    play.problems = read.problems();
    return play;
}

int PhaseSetFrame(const PlaySettings& play) {
    // A written 0 counts as set and wins over the length of the start input.
    if (play.setAfterFrames) {
        return *play.setAfterFrames;
    }
    // With 60:none,2:start,30:none the result is 92. With neither the key nor any input it is 0.
    int frames = 0;
    for (const PlaySettings::InputStep& step : play.startInput) {
        frames += step.frames;
    }
    return frames;
}

} // namespace brickyard
