/*
 * Follows an emulator command from the text the user typed to a running process. SplitCommand cuts
 * the text into words, EmulatorArguments puts the image path into them, and LaunchEmulator finds
 * the program and starts it. The first two are tested on text alone, the last with a fake emulator
 * in a temporary folder that records the arguments and the image it was given. No shell takes
 * part, so quotes are honoured but nothing is expanded. A command that cannot be used ends in an
 * Error, whose text the tests compare.
 */
#include "core/emulator/EmulatorCommand.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/Error.h"
#include "support/ByteFixtures.h"
#include "support/FakeEmulator.h"
#include "support/TempDir.h"

namespace brickyard {
namespace {

using fixtures::FakeEmulator;
using fixtures::TempDir;

// Puts a bar between the words so that blanks and empty words show in a failure message: "emu"
// followed by two empty words prints as [emu||].
std::string Shown(const QStringList& words) {
    return ("[" + words.join(QStringLiteral("|")) + "]").toStdString();
}

TEST(EmulatorCommandTest, CommandsSplitAsAShellSplitsThemAndNothingMore) {
    const struct {
        const char* name;
        QString command;
        QStringList words;
    } cases[] = {
        {"plain words", "fceux %f", {"fceux", "%f"}},
        {"blanks of every kind", " \tfceux  --a\n%f  ", {"fceux", "--a", "%f"}},
        {"single quotes keep everything", "'my emu' 'a\\b \"c\"'", {"my emu", "a\\b \"c\""}},
        {"double quotes keep blanks", "\"my emu\" x", {"my emu", "x"}},
        {"double quotes unescape four characters", R"("a\"b\\c\$d\`e")", {R"(a"b\c$d`e)"}},
        {"other backslashes in double quotes stay",
         R"("C:\Program Files\fceux.exe")",
         {R"(C:\Program Files\fceux.exe)"}},
        {"a backslash outside quotes keeps the next character",
         R"(my\ emu \'x\')",
         {"my emu", "'x'"}},
        {"quoted parts join their word", R"(--rom="a b"'c d'e)", {"--rom=a bc de"}},
        {"empty quotes make an empty word", "emu '' \"\" x", {"emu", "", "", "x"}},
        {"nothing is expanded",
         "emu $HOME $(touch x) `id` ~ *.nes",
         {"emu", "$HOME", "$(touch", "x)", "`id`", "~", "*.nes"}},
        {"nothing at all", "   ", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // %f is an ordinary word at this stage and has to come through unchanged;
        // EmulatorArguments deals with it.
        const QStringList words = SplitCommand(c.command);
        EXPECT_EQ(words, c.words) << Shown(words);
    }
}

TEST(EmulatorCommandTest, MalformedCommandsAreRefused) {
    const struct {
        const char* name;
        QString command;
        // Part of the message expected. Characters are counted from 1: in "fceux '%f" the five
        // letters and the blank come first, so the quote is character 7. In the escaped case the
        // backslash makes the second quote plain text, so the first one stays open.
        const char* says;
    } cases[] = {
        {"open single quote", "fceux '%f", "has a ' at character 7 that is not closed"},
        {"open double quote", "\"fceux %f", "has a \" at character 1 that is not closed"},
        {"escaped closing quote", R"("fceux\" %f)", "that is not closed"},
        {"backslash at the end", "fceux %f \\", "ends in a backslash"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            SplitCommand(c.command);
            // Reached only when nothing was thrown. EXPECT_THROW would not do here, since the
            // message has to be looked at as well.
            ADD_FAILURE() << "the command was split";
        } catch (const Error& error) {
            EXPECT_TRUE(error.message().contains(QLatin1String(c.says))) << error.what();
        }
    }
    // Blanks alone split without an error into no words, but then there is no program to run, so
    // the refusal comes from this function.
    EXPECT_THROW(EmulatorArguments(QStringLiteral(" "), QStringLiteral("x.nes")), Error);
}

TEST(EmulatorCommandTest, TheImagePathReplacesPercentFOrComesLast) {
    // The path itself holds quotes, blanks and a %f. It must arrive as one argument with that %f
    // intact, so text that was put in is neither split nor searched for placeholders again.
    const QString path = QStringLiteral("/tmp/it's a \"test\" $(touch x) %f.nes");
    // Percent signs are read from left to right. In "%%f" the first two make a plain percent sign
    // and the f is just a letter, so the word becomes "%f" and counts as no placeholder; the path
    // is then added at the end.
    const struct {
        const char* name;
        QString command;
        QStringList arguments;
    } cases[] = {
        {"the default", kDefaultEmulatorCommand, {"fceux", path}},
        {"no %f", "fceux --fullscreen 1", {"fceux", "--fullscreen", "1", path}},
        {"inside a word", "emu --rom=%f -x", {"emu", "--rom=" + path, "-x"}},
        {"twice", "emu %f %f", {"emu", path, path}},
        {"%% is a percent sign", "emu 100%% %%f", {"emu", "100%", "%f", path}},
        {"other percent signs stay", "emu %d %", {"emu", "%d", "%", path}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList arguments = EmulatorArguments(c.command, path);
        EXPECT_EQ(arguments, c.arguments) << Shown(arguments);
    }
}

TEST(EmulatorCommandTest, TheEmulatorGetsThePathAsOneArgumentAndNoShellRuns) {
    const TempDir dir;
    const FakeEmulator emulator(dir.path());
    // Both the folder and the image name hold text that would create a file called pwned if a
    // shell ever read it.
    const QString folder =
        dir.filePath(QStringLiteral("it's \"odd\" $(touch pwned) `touch pwned`"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString image = QDir(folder).filePath(QStringLiteral("a b;touch pwned;$HOME.nes"));
    const ByteArray bytes = fixtures::Counting(300);
    dir.writeFile(QDir(dir.path()).relativeFilePath(image), bytes);

    const qint64 pid = LaunchEmulator(
        QStringLiteral("'%1' --rom %f --flag \"%HOME\"").arg(emulator.program()), image);
    EXPECT_GT(pid, 0);
    // The emulator runs as a process of its own, so its record is there only after this wait.
    ASSERT_TRUE(emulator.waitForRun());
    EXPECT_EQ(emulator.arguments(), QStringList({"--rom", image, "--flag", "%HOME"}));
    EXPECT_EQ(emulator.image(), bytes);
    // A stray touch could have run in any of three places: the temporary folder, the image's
    // folder or the test's own working directory.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("pwned"))));
    EXPECT_FALSE(QFile::exists(QDir(folder).filePath(QStringLiteral("pwned"))));
    EXPECT_FALSE(QFile::exists(QStringLiteral("pwned")));
}

// Sets PATH for the life of the object.
class PathVariable {
public:
    // The old value is taken in the initialiser list, before the body overwrites it.
    explicit PathVariable(const QString& value) : old_(qgetenv("PATH")) {
        qputenv("PATH", value.toLocal8Bit());
    }
    ~PathVariable() { qputenv("PATH", old_); }
    // A copy would put the old PATH back when it died, while the first object still relied on the
    // new one.
    PathVariable(const PathVariable&) = delete;
    PathVariable& operator=(const PathVariable&) = delete;

private:
    QByteArray old_;
};

TEST(EmulatorCommandTest, AProgramNameIsLookedUpOnThePath) {
    const TempDir dir;
    const FakeEmulator emulator(dir.path(), QStringLiteral("brickyard-fake-emulator"));
    const PathVariable path(dir.path() + QStringLiteral(":/usr/bin:/bin"));
    EXPECT_EQ(FindProgram(QStringLiteral("brickyard-fake-emulator")), emulator.program());
    // The command has no %f, so the image path is added as the last argument, here the only one.
    LaunchEmulator(QStringLiteral("brickyard-fake-emulator"), QStringLiteral("/some/image.nes"));
    ASSERT_TRUE(emulator.waitForRun());
    EXPECT_EQ(emulator.arguments(), QStringList{"/some/image.nes"});
}

TEST(EmulatorCommandTest, ACommandThatCannotStartSaysWhy) {
    const TempDir dir;
    const QString notProgram = dir.writeFile(QStringLiteral("notes.txt"), fixtures::Bytes("text"));
    // The literal is split because a hex escape runs on over hex digits: written in one piece, the
    // E would be read as part of \x7f.
    const QString garbage = dir.writeFile(QStringLiteral("garbage"), fixtures::Bytes("\x7f"
                                                                                     "ELF?"));
    // With the right to execute, this file gets past the check that stops notes.txt, and only the
    // system's attempt to run it fails.
    QFile::setPermissions(garbage, QFile::ReadOwner | QFile::ExeOwner);
    const struct {
        const char* name;
        QString command;
        QString says;
    } cases[] = {
        {"no such program", "brickyard-no-such-emulator %f",
         "brickyard-no-such-emulator is neither on the PATH nor in /usr/games."},
        {"a file that is no program", "'" + notProgram + "'",
         notProgram + " is not a program that can be run."},
        {"a program the system cannot run", "'" + garbage + "'", "Exec format error"},
        {"malformed", "fceux '%f", "that is not closed"},
        {"empty", "", "The emulator command is empty."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            LaunchEmulator(c.command, QStringLiteral("/some/image.nes"));
            ADD_FAILURE() << "the emulator started";
        } catch (const Error& error) {
            // Whatever the cause, the message starts with the same line, which quotes the command
            // as it was given; the reason follows below it.
            EXPECT_TRUE(error.message().startsWith(
                QStringLiteral("Brickyard cannot start the emulator: %1\n").arg(c.command)))
                << error.what();
            EXPECT_TRUE(error.message().contains(c.says)) << error.what();
        }
    }
}

} // namespace
} // namespace brickyard
