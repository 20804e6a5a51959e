// brickyard-cli history and restore, and the restore points the writing
// commands record.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QRegularExpression>

#include "core/exchange/LevelDataFile.h"
#include "core/files/FileIO.h"
#include "core/history/RestorePointStore.h"
#include "core/patch/BpsPatch.h"
#include "support/CliRunner.h"
#include "support/RomBuilder.h"
#include "support/TempDir.h"

namespace brickyard {
namespace {

using fixtures::CliResult;
using fixtures::RomBuilder;
using fixtures::RunCli;
using fixtures::TempDir;

// Runs commands on an image and a description written to a temporary folder, then reads the
// recorded points back through history and restore. Members initialise in declaration order, so
// dir_ and rom_ must stay above the two paths built from them. Commands that must succeed go
// through run; refusals call RunCli and check the status themselves. For text or damage that no
// command here produces, a test opens a RestorePointStore on the same user data folder as the
// commands.
class HistoryCliTest : public testing::Test {
protected:
    HistoryCliTest()
        : romPath_(dir_.writeFile("rom.nes", rom_.bytes())),
          descriptionPath_(dir_.writeText("rom.ini", rom_.descriptionText())) {}

    // ASSERT_EQ does not compile in a function that returns a value, so a failure is reported with
    // the command's error text and the test goes on.
    CliResult run(QStringList arguments) {
        const CliResult result = RunCli(arguments);
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        return result;
    }

    TempDir dir_;
    RomBuilder rom_ = RomBuilder::Standard();
    QString romPath_;
    QString descriptionPath_;
};

TEST_F(HistoryCliTest, EveryWritingCommandRecordsAPointThatRestoreGivesBack) {
    const ByteArray original = ReadWholeFile(romPath_);
    run({"lives", romPath_, "--set", "9", "--description", descriptionPath_});
    const ByteArray afterLives = ReadWholeFile(romPath_);
    LevelBytes level{};
    level.fill(0x11);
    WriteLevelFile(dir_.filePath("level.wcd"), level);
    run({"import", romPath_, dir_.filePath("level.wcd"), "--phase", "2", "--description",
         descriptionPath_});
    const ByteArray afterImport = ReadWholeFile(romPath_);
    ByteArray patched = afterImport;
    // Flipping all eight bits makes the byte differ whatever it held, so the patch has a change to
    // carry.
    patched[5] ^= 0xFF;
    WriteWholeFile(dir_.filePath("change.bps"), CreateBpsPatch(afterImport, patched));
    run({"apply", dir_.filePath("change.bps"), romPath_, "-o", romPath_});

    const QStringList lines = run({"history", romPath_}).out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    const QRegularExpression shape(QStringLiteral("^(\\d+)\\t(\\S+)\\t(\\S+)\\t(\\S+)$"));
    const QStringList whats{QStringLiteral("apply"), QStringLiteral("import"),
                            QStringLiteral("lives")};
    // The newest point comes first and is number 1: k = 0 is the apply, and k = 2, number 3, is
    // the lives command that ran first.
    for (int k = 0; k < 3; ++k) {
        const QRegularExpressionMatch match = shape.match(lines[k]);
        ASSERT_TRUE(match.hasMatch()) << lines[k].toStdString();
        EXPECT_EQ(match.captured(1).toInt(), k + 1);
        EXPECT_TRUE(QDateTime::fromString(match.captured(2), Qt::ISODate).isValid());
        EXPECT_EQ(match.captured(3), whats[k]);
    }
    // The last column is the phase: the import named phase 2, while lives concerns no single phase
    // and shows a dash.
    EXPECT_TRUE(lines[1].endsWith(u"\t2"));
    EXPECT_TRUE(lines[2].endsWith(u"\t-"));

    const std::vector<ByteArray> before{afterImport, afterLives, original};
    // A point holds the image as it was before its command. Restoring into another file records
    // nothing; if it did, the numbers would shift and n = 2 would give afterImport again.
    for (int n = 1; n <= 3; ++n) {
        const QString out = dir_.filePath(QStringLiteral("out%1.nes").arg(n));
        run({"restore", romPath_, QString::number(n), "-o", out});
        EXPECT_EQ(ReadWholeFile(out), before[static_cast<std::size_t>(n - 1)]) << n;
    }
    // Over the image itself: one more write, with its own point.
    run({"restore", romPath_, "3", "-o", romPath_});
    EXPECT_EQ(ReadWholeFile(romPath_), original);
    EXPECT_EQ(run({"history", romPath_}).out.count(u'\n'), 4);
    // The restore just made pushed the older points down by one, so point 1 now holds the bytes it
    // replaced, those of the patched image.
    run({"restore", romPath_, "1", "-o", romPath_});
    EXPECT_EQ(ReadWholeFile(romPath_), patched);
}

TEST_F(HistoryCliTest, AnImageWithoutPointsSaysSo) {
    const CliResult result = run({"history", romPath_});
    EXPECT_EQ(result.out, QStringLiteral("No restore points for rom.nes.\n"));
    EXPECT_EQ(result.err, QString());
}

TEST_F(HistoryCliTest, BadRequestsAndBadFilesAreRefused) {
    run({"lives", romPath_, "--set", "9", "--description", descriptionPath_});
    // One command has run, so 1 is the last valid number. A number without a point fails with 1;
    // text that is no number is a usage error, with 2.
    const CliResult noSuchPoint = RunCli({"restore", romPath_, "2", "-o", dir_.filePath("x")});
    EXPECT_EQ(noSuchPoint.exitCode, 1);
    EXPECT_TRUE(noSuchPoint.err.contains(u"has 1 restore point; there is no point 2."));
    const CliResult notANumber = RunCli({"restore", romPath_, "two", "-o", dir_.filePath("x")});
    EXPECT_EQ(notANumber.exitCode, 2);

    const QString index = RestorePointStore(fixtures::CliUserDataFolder(), romPath_).indexPath();
    WriteWholeFile(index, ByteArray(100, 'x'));
    const CliResult damaged = RunCli({"history", romPath_});
    EXPECT_EQ(damaged.exitCode, 1);
    EXPECT_TRUE(damaged.err.contains(u"is not a restore point index of this Brickyard"))
        << damaged.err.toStdString();
}

// Control characters other than the line breaks and tabs that lay the
// output out.
QString ControlsIn(const QString& text) {
    // Collects the hexadecimal code of each control found, such as "1b " for an escape; an empty
    // result means none.
    QString found;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u != u'\n' && u != u'\t' &&
            (u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029)) {
            found += QString::number(u, 16) + u' ';
        }
    }
    return found;
}

TEST_F(HistoryCliTest, TextFromFilesReachesTheTerminalEscaped) {
    // Names and texts that would move the cursor, retitle the window or
    // forge a line of output.
    const QString odd = dir_.writeFile(QStringLiteral("odd\x1b[2J\nname\u2028.nes"), rom_.bytes());
    const QString oddEscaped = QStringLiteral("odd\\x1b[2J\\x0aname\\u2028.nes");
    // After its line break the text imitates a whole history line, with four fields and real tabs.
    const QString what = QStringLiteral("save\x1b]0;owned\x07\n2\t2000-01-01T00:00:00\tforged\t-") +
                         QChar(0x85) + QChar(0x7F) + QChar(0x2029);
    ByteArray changed = rom_.bytes();
    changed[0] ^= 1;
    // Recorded through the store, because the commands choose this text themselves.
    RestorePointStore(fixtures::CliUserDataFolder(), odd).record(changed, what, nullptr);

    const CliResult history = run({"history", odd});
    EXPECT_EQ(history.out.count(u'\n'), 1) << history.out.toStdString();
    // An unescaped tab in the text would give more than four fields here.
    const QStringList fields = history.out.trimmed().split(u'\t');
    ASSERT_EQ(fields.size(), 4) << history.out.toStdString();
    EXPECT_EQ(fields[2], QStringLiteral("save\\x1b]0;owned\\x07\\x0a2\\x092000-01-01T00:00:00"
                                        "\\x09forged\\x09-\\x85\\x7f\\u2029"));

    // The literal is split because a hexadecimal escape takes every hex digit that follows:
    // unsplit, \x9b31 would be read as one character.
    const QString bare = dir_.writeFile(QStringLiteral("bare\r\x9b"
                                                       "31m.nes"),
                                        rom_.bytes());
    const struct {
        const char* name;
        QStringList arguments;
        int exitCode;
        QString out;
        QString err;
    } cases[] = {
        {"no points", {"history", bare}, 0, "No restore points for bare\\x0d\\x9b31m.nes.\n", ""},
        {"a path in an error",
         {"export", odd, "-o", odd},
         1,
         "",
         QStringLiteral("Cannot write file %1: it is the input file %1\n")
             .arg(dir_.filePath(oddEscaped))},
        {"an argument in a usage error",
         {"history", odd, "more\nforged"},
         2,
         "",
         "brickyard-cli: Unexpected argument: more\\x0aforged.\nTry 'brickyard-cli history "
         "--help'.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CliResult result = RunCli(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(result.err, c.err);
        // Checks both streams whole, so a raw control outside the expected text would be named by
        // its code.
        EXPECT_EQ(ControlsIn(result.out + result.err), QString());
    }
}

} // namespace
} // namespace brickyard
