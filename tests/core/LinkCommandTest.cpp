/*
 * Checks the text exchanged with a running emulator and the way commands are put together. A
 * command is formatted as lines from a version header to a closing "end", and an acknowledgement
 * in the same style is read back to a sequence number. Two images compared byte by byte yield the
 * runs a command carries, and play settings yield the command that starts a phase. The tests need
 * no emulator and no files, since each function takes values and returns values.
 */
#include "core/emulator/LinkCommand.h"

#include <gtest/gtest.h>

namespace brickyard {
namespace {

TEST(LinkCommandTest, ACommandIsWrittenLineByLine) {
    LinkCommand command;
    command.sequence = 12;
    // Addresses go out in decimal and run bytes as two lowercase hex digits each, with nothing
    // between them: 0x1010 becomes 4112 and {0x0A, 0xFF} becomes 0aff.
    command.writes = {{0x1010, {0x0A, 0xFF}}, {0x2000, {0x00}}};
    command.restart = LinkCommand::Restart::SoftReset;
    // Each step is a frame count with the buttons held. A step without buttons is written as
    // "none", so that its line still has three words, and several buttons are joined with "+".
    command.input = {{60, {}}, {2, {QStringLiteral("a"), QStringLiteral("start")}}};
    command.setAtFrame = 62;
    command.ram = {{0x10, 6}, {0x7FF, 255}};
    command.screenshot = true;
    EXPECT_EQ(FormatLinkCommand(command), QByteArray("brickyard-link 1\n"
                                                     "sequence 12\n"
                                                     "rom 4112 0aff\n"
                                                     "rom 8192 00\n"
                                                     "restart softreset\n"
                                                     "input 60 none\n"
                                                     "input 2 a+start\n"
                                                     "set-at 62\n"
                                                     "ram 16 6\n"
                                                     "ram 2047 255\n"
                                                     "screenshot\n"
                                                     "end\n"));
}

// A long run goes on several lines of at most 256 bytes.
TEST(LinkCommandTest, ALongRunIsCutIntoLines) {
    LinkCommand command;
    command.sequence = 1;
    // 600 bytes are cut as 256 + 256 + 88, so the lines start at 100, 356 and 612. The last one
    // has 88 * 2 = 176 digits. As every byte is 0x11, each line is a row of ones and its length
    // tells how many bytes it holds.
    command.writes = {{100, ByteArray(600, 0x11)}};
    const QList<QByteArray> lines = FormatLinkCommand(command).split('\n');
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines[2], "rom 100 " + QByteArray(512, '1'));
    EXPECT_EQ(lines[3], "rom 356 " + QByteArray(512, '1'));
    EXPECT_EQ(lines[4], "rom 612 " + QByteArray(176, '1'));
    EXPECT_EQ(lines[5], "restart none");
}

TEST(LinkCommandTest, OnlyAWholeAcknowledgementCounts) {
    // Each refused text differs from the whole one in one point, apart from the empty one. A
    // missing "end" marks a text that is still being written, and zero is no valid number, so it
    // can't pass for a confirmed command.
    const struct {
        const char* name;
        QByteArray text;
        std::optional<int> sequence;
    } cases[] = {
        {"whole", "brickyard-link-ack 1\nsequence 7\nend\n", 7},
        {"cut before its end", "brickyard-link-ack 1\nsequence 7\n", std::nullopt},
        {"another format", "brickyard-link-ack 2\nsequence 7\nend\n", std::nullopt},
        {"no number", "brickyard-link-ack 1\nsequence x\nend\n", std::nullopt},
        {"number zero", "brickyard-link-ack 1\nsequence 0\nend\n", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ReadLinkAcknowledgement(row.text), row.sequence);
    }
}

TEST(LinkCommandTest, ChangedBytesGoAsRunsWithoutTheHeader) {
    const ByteArray from(40, 0);
    ByteArray to = from;
    to[3] = 1;  // header: an emulator cannot change it while running
    to[20] = 2; // a run of two
    to[21] = 3;
    to[30] = 4;
    // One flag per image byte. A set flag puts the byte into a run even where both images agree.
    std::vector<bool> resend(40, false);
    resend[25] = true; // sent again though it is the same
    const struct {
        const char* name;
        std::vector<bool> resend;
        std::vector<LinkCommand::Run> runs;
    } cases[] = {
        {"changes", {}, {{20, {2, 3}}, {30, {4}}}},
        {"changes and resent", resend, {{20, {2, 3}}, {25, {0}}, {30, {4}}}},
    };
    // An empty flag list stands for no resending. Bytes 20 and 21 are neighbours and share a run,
    // while 25 and 30 each stand alone; runs come in rising address order.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ChangedRuns(from, to, row.resend), row.runs);
    }
    EXPECT_TRUE(ChangedRuns(from, from).empty());
}

TEST(LinkCommandTest, TheGameStartsOnThePhaseAsTheDescriptionSays) {
    PlaySettings play;
    play.phaseAddress = 0x10;
    play.livesAddress = 0x11;
    play.restart = PlaySettings::Restart::SoftReset;
    play.startInput = {{5, {QStringLiteral("start")}}};
    // Phase 6 and lives 3 become RAM writes at the addresses the settings name. They wait for
    // frame 5, when the five frames of start input are over.
    const LinkCommand command = StartCommand(play, 6, 3);
    EXPECT_EQ(command.restart, LinkCommand::Restart::SoftReset);
    EXPECT_EQ(command.input, play.startInput);
    EXPECT_EQ(command.setAtFrame, 5);
    const std::vector<LinkCommand::RamByte> ram = {{0x10, 6}, {0x11, 3}};
    EXPECT_EQ(command.ram, ram);

    // Settings without addresses give no RAM writes, whatever phase and lives are passed, and the
    // restart falls back to power on.
    const LinkCommand plain = StartCommand(PlaySettings{}, 6, 3);
    EXPECT_EQ(plain.restart, LinkCommand::Restart::PowerOn);
    EXPECT_TRUE(plain.ram.empty());
}

} // namespace
} // namespace brickyard
