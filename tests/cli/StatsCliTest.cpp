// brickyard-cli stats and check --rules: block counts and the phases that
// break the description's rules, as text and as JSON, with their exit codes.

#include <gtest/gtest.h>

#include "core/rom/IniFile.h"
#include "support/CliRunner.h"
#include "support/RomBuilder.h"
#include "support/TempDir.h"

namespace brickyard::fixtures {
namespace {

// Counts of Standard()'s phases, by type: phase 1 holds 6 of each, phase 2
// six 5s and five 1s, phase 3 twelve 15s; the rest is empty space.
const char* const kPhase1 = "[6,6,6,6,6,6,6,6,6,6,6,6,6,6,6,6]";
// The position in the list is the block type. Each phase adds up to its 96 cells, here 85 + 5 + 6.
const char* const kPhase2 = "[85,5,0,0,0,6,0,0,0,0,0,0,0,0,0,0]";
const char* const kPhase3 = "[84,0,0,0,0,0,0,0,0,0,0,0,0,0,0,12]";
// Adds the three lists slot by slot: 6 + 85 + 84 = 175 for type 0, and 6 + 0 + 12 = 18 for type
// 15.
const char* const kTotal = "[175,11,6,6,6,12,6,6,6,6,6,6,6,6,6,18]";

// Keeps one standard image and varies the description, so a test chooses which rules the same
// blocks keep or break. rom_ must be declared before romPath_, whose initialiser writes its bytes.
class StatsCliTest : public ::testing::Test {
protected:
    StatsCliTest()
        : rom_(RomBuilder::Standard()), romPath_(dir_.writeFile("rom.nes", rom_.bytes())) {}

    // The description with these values set: {section, key, value}.
    QString description(std::initializer_list<std::array<const char16_t*, 3>> values) {
        // Works on a copy, so values set for one description do not reach the next.
        IniFile ini = rom_.description();
        for (const auto& [section, key, value] : values) {
            ini.setValue(section, key, QString::fromUtf16(value));
        }
        // The counter gives rules1.ini, rules2.ini and so on, which lets a test hold several
        // descriptions at once.
        return dir_.writeText(QStringLiteral("rules%1.ini").arg(++written_), ini.toText(u"\n"));
    }

    TempDir dir_;
    RomBuilder rom_;
    QString romPath_;
    int written_ = 0;
};

TEST_F(StatsCliTest, StatsPrintsTheCountsOfEachPhaseAndTheImageAsJson) {
    const QString plain = description({});
    struct Case {
        const char* name;
        QStringList arguments;
        QString json;
    };
    // Choosing a phase shortens the list of phases but not the total, which still covers the whole
    // image.
    const Case cases[] = {
        {"every phase",
         {},
         QStringLiteral("{\"phases\":[{\"phase\":1,\"counts\":%1},{\"phase\":2,\"counts\":%2},"
                        "{\"phase\":3,\"counts\":%3}],\"total\":%4}\n")
             .arg(kPhase1, kPhase2, kPhase3, kTotal)},
        {"one phase, with the image's total",
         {"--phase", "3"},
         QStringLiteral("{\"phases\":[{\"phase\":3,\"counts\":%1}],\"total\":%2}\n")
             .arg(kPhase3, kTotal)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CliResult result =
            RunCli(QStringList{"stats", romPath_, "--description", plain, "--json"} + c.arguments);
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_EQ(result.out, c.json);
    }

    const CliResult text = RunCli({"stats", romPath_, "--description", plain, "--phase", "3"});
    ASSERT_EQ(text.exitCode, 0) << text.err.toStdString();
    // The two numbers are the count in phase 3 and the count in the image, 12 of 18.
    EXPECT_TRUE(text.out.contains(QStringLiteral("15  block type 15  12  18\n")))
        << text.out.toStdString();

    const CliResult missing = RunCli({"stats", romPath_, "--description", plain, "--phase", "4"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err, "This ROM image has phases 1 to 3; there is no phase 4.\n");
}

TEST_F(StatsCliTest, CheckRulesListsEveryBrokenRuleAndExitsWithWhatItFound) {
    // Phase 3's twelve 15s break Block15Max and the group; phase 2 lacks all
    // of 2, 3 and 15, and phase 1 has one 3 too many.
    const QString broken = description({{u"Block15", u"Max", u"11"},
                                        {u"Block3", u"Max", u"5"},
                                        {u"Rules", u"Group1", u"15"},
                                        {u"Rules", u"Group1Max", u"7"},
                                        {u"Rules", u"Required", u"2,3,15"}});
    // Limits are inclusive: twelve 15s pass a maximum of 12. Required asks for any one of its
    // types, so phase 2 passes with its 5s alone and phase 3 with its 15s alone.
    const QString sound =
        description({{u"Block15", u"Max", u"12"}, {u"Rules", u"Required", u"5,15"}});
    struct Case {
        const char* name;
        QString description;
        QStringList options;
        int exitCode;
        QString out;
    };
    // The cells of phase 3's 15s: all 12 columns of row 7.
    QString row7;
    for (int c = 0; c < 12; ++c) {
        row7 += QStringLiteral("%1{\"row\":7,\"column\":%2}").arg(c == 0 ? "" : ",").arg(c);
    }
    QString cells3;
    // Cells are numbered row by row, 12 to a row, so index 19 is row 1, column 7. These are the
    // six cells of phase 1 that hold a 3.
    for (const int index : {3, 19, 35, 51, 67, 83}) {
        cells3 += QStringLiteral("%1{\"row\":%2,\"column\":%3}")
                      .arg(cells3.isEmpty() ? "" : ",")
                      .arg(index / 12)
                      .arg(index % 12);
    }
    // Problems come in phase order. Required lists no cells, since what is missing has no place,
    // and the same twelve cells of phase 3 serve both Block15Max and Group1Max. Text and JSON end
    // with the same status for the same description.
    const Case cases[] = {
        {"sound, text", sound, {}, 0, "OK\n"},
        {"sound, JSON", sound, {"--json"}, 0, "{\"problems\":[]}\n"},
        {"broken, text",
         broken,
         {},
         1,
         "Phase 1: 6 block type 3 (at most 5)\n"
         "Phase 2: no block type 2 or block type 3 or block type 15 (needs at least one)\n"
         "Phase 3: 12 block type 15 (at most 11)\n"
         "Phase 3: 12 cells of group 1 (at most 7)\n"},
        {"broken, JSON",
         broken,
         {"--json"},
         1,
         QStringLiteral(
             "{\"problems\":["
             "{\"phase\":1,\"rule\":\"Block3Max\",\"found\":6,\"limit\":5,\"cells\":[%1]},"
             "{\"phase\":2,\"rule\":\"Required\",\"found\":0,\"limit\":1,\"cells\":[]},"
             "{\"phase\":3,\"rule\":\"Block15Max\",\"found\":12,\"limit\":11,\"cells\":[%2]},"
             "{\"phase\":3,\"rule\":\"Group1Max\",\"found\":12,\"limit\":7,\"cells\":[%2]}"
             "]}\n")
             .arg(cells3, row7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CliResult result = RunCli(
            QStringList{"check", romPath_, "--description", c.description, "--rules"} + c.options);
        EXPECT_EQ(result.exitCode, c.exitCode) << result.err.toStdString();
        EXPECT_EQ(result.out, c.out);
    }
}

TEST_F(StatsCliTest, CheckRulesExitsWithTwoOnAnError) {
    const QString wrongRule =
        description({{u"Block3", u"Max", u"lots"}, {u"Block15", u"Max", u"11"}});
    // The wrong rule is named, and the others are still checked.
    const CliResult named = RunCli({"check", romPath_, "--description", wrongRule, "--rules"});
    // The wrong rule outweighs the broken one: status 2 although phase 3 also breaks Block15Max.
    // The two go to different streams, so the output still holds nothing but findings.
    EXPECT_EQ(named.exitCode, 2);
    EXPECT_EQ(named.err, "[Block3] Max = lots: not a whole number from 0 to 96\n");
    EXPECT_EQ(named.out, "Phase 3: 12 block type 15 (at most 11)\n");
    // Without --rules, a wrong rule is a problem of the description.
    const CliResult plain = RunCli({"check", romPath_, "--description", wrongRule});
    EXPECT_EQ(plain.exitCode, 1);
    // Here the same message is itself the finding, so it moves to standard output with status 1,
    // and phase 3's 15s are not reported.
    EXPECT_EQ(plain.out, "[Block3] Max = lots: not a whole number from 0 to 96\n");

    // Moves a level's offset so that the description no longer fits the image, which stops the
    // command before it checks a rule.
    const QString outside = description({{u"Level0", u"Offset", u"10000"}});
    const CliResult refused = RunCli({"check", romPath_, "--description", outside, "--rules"});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.err.startsWith("Brickyard cannot use this ROM image"))
        << refused.err.toStdString();
    // With --rules, status 1 is kept for broken rules, so even a file that cannot be opened gives
    // 2.
    EXPECT_EQ(RunCli({"check", dir_.filePath("missing.nes"), "--rules"}).exitCode, 2);
}

} // namespace
} // namespace brickyard::fixtures
