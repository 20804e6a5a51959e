// The editor's side of the link to a running emulator, with a stand-in for
// FCEUX that stays until closed; the test plays the script's part, reading
// the command file and writing acknowledgements.

#include "core/emulator/LiveLink.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include "core/Error.h"
#include "core/files/FileIO.h"
#include "support/FakeEmulator.h"
#include "support/RomBuilder.h"
#include "support/TempDir.h"

namespace brickyard {
namespace {

using fixtures::FakeEmulator;
using fixtures::RomBuilder;
using fixtures::TempDir;
namespace standard = fixtures::standard;

// Phases count from 0 and lie one after another, so index 2 begins two level lengths past the
// first.
constexpr std::int32_t kPhase2 = standard::kFirstPhase + 2 * kLevelBytes;

// Sets up a link on a standard ROM with a fake emulator that runs until told to close. A test
// calls start(), reads what the link sent with command(), and answers with acknowledge(). The link
// works through the Qt event loop, so the helpers wait by running that loop instead of blocking.
class LiveLinkTest : public testing::Test {
protected:
    LiveLinkTest()
        : emulator_(emulatorDir_.path(), QStringLiteral("fceux"),
                    FakeEmulator::Lifetime::RunsUntilClosed),
          rom_(RomBuilder::Standard()) {
        // Qt allows one application object per process, so an existing one is used if there is
        // one.
        if (QCoreApplication::instance() == nullptr) {
            app_ = std::make_unique<QCoreApplication>(argc_, argv_);
        }
        // With both addresses set, a start command carries the phase and the lives as RAM bytes.
        // Tests that want the other way of starting clear these settings before start().
        rom_.layout().Play.phaseAddress = 0x30;
        rom_.layout().Play.livesAddress = 0x31;
        rom_.layout().Play.setAfterFrames = 4;
        // The target is built afresh at each call, so the link sees whatever a test has since
        // changed in rom_. The lives come from the image as well, so an edit of Starting Lives
        // also changes the RAM byte sent.
        link_ = std::make_unique<LiveLink>([this] {
            return LinkTarget{rom_.bytes(), rom_.layout(), rom_.bytes()[standard::kStartingLives]};
        });
    }

    void start(int phase) {
        link_->start(emulator_.command(), phase, copies_.path());
        ASSERT_TRUE(emulator_.waitForRun());
    }

    // Asks the link for its folder each time, so the path stays right after a second start.
    QString channel(const QString& name) const { return QDir(link_->folderPath()).filePath(name); }

    // The command file, once it holds the command numbered `sequence`.
    QByteArray command(int sequence) const {
        // The line break belongs to the search: without it "sequence 1" would also be found in
        // "sequence 12".
        const QByteArray wanted = "sequence " + QByteArray::number(sequence) + '\n';
        QByteArray text;
        // Runs the event loop while polling, which lets the link's own timers fire. A file that
        // can't be opened counts as empty, and the wait goes on for up to ten seconds.
        const bool arrived = QTest::qWaitFor(
            [&] {
                QFile file(channel(QStringLiteral("command")));
                text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
                return text.contains(wanted);
            },
            10000);
        EXPECT_TRUE(arrived) << "command " << sequence << " did not come; the file holds\n"
                             << text.toStdString();
        return text;
    }

    // The script's part: confirms the command, as it does after applying it.
    void acknowledge(int sequence) const {
        // Written under another name and renamed when complete, so the link can't read half an
        // acknowledgement.
        QFile file(channel(QStringLiteral("ack.part")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("brickyard-link-ack 1\nsequence " + QByteArray::number(sequence) + "\nend\n");
        file.close();
        // QFile::rename does not replace an existing file, so the acknowledgement before this one
        // has to go first.
        QFile::remove(channel(QStringLiteral("ack")));
        ASSERT_TRUE(file.rename(channel(QStringLiteral("ack"))));
        // Returns once the link has taken in the number. Edits made after this call are then
        // compared with a confirmed state.
        ASSERT_TRUE(QTest::qWaitFor([&] { return link_->lastAcknowledged() == sequence; }, 10000));
    }

    // Takes the command by value, so numbering it leaves the caller's copy alone. Tests compare
    // the formatted text, which covers every line of the command file.
    static QByteArray expected(LinkCommand command, int sequence) {
        command.sequence = sequence;
        return FormatLinkCommand(command);
    }

    // The start command for the unedited number of lives. Once a test has changed Starting Lives
    // it must call StartCommand itself with the new value.
    LinkCommand startOn(int phase) const {
        return StartCommand(rom_.layout().Play, phase, standard::kStartingLivesValue);
    }

    // QCoreApplication keeps referring to argc and argv for as long as it lives, so these are
    // members declared before app_ and outlive it.
    int argc_ = 1;
    char name_[5] = "test";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QCoreApplication> app_;
    TempDir emulatorDir_;
    TempDir copies_;
    FakeEmulator emulator_;
    RomBuilder rom_;
    // Declared last and so destroyed first, while the application and the ROM its callback reads
    // still exist.
    std::unique_ptr<LiveLink> link_;
};

TEST_F(LiveLinkTest, FceuxStartsWithTheScriptOnACopyInAPrivateFolder) {
    start(2);
    EXPECT_TRUE(link_->isUp());
    const QFileInfo folder(link_->folderPath());
    EXPECT_EQ(folder.absolutePath(), QFileInfo(copies_.path()).absoluteFilePath());
    // Masks out the owner's rights: what remains for group and others must be nothing.
    EXPECT_EQ(folder.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeGroup |
                                      QFile::ExeOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions{});
    const QString script = channel(QStringLiteral("brickyard-link.lua"));
    const QString copy = channel(QStringLiteral("brickyard-test.nes"));
    EXPECT_EQ(emulator_.arguments(), (QStringList{QStringLiteral("--loadlua"), script, copy}));
    // With a phase address the game itself is started on the phase.
    EXPECT_EQ(emulator_.image(), rom_.bytes());
    QFile scriptFile(script);
    ASSERT_TRUE(scriptFile.open(QIODevice::ReadOnly));
    // The script learns its folder from this first line, which is put in front when the script is
    // written there.
    EXPECT_TRUE(scriptFile.readLine().startsWith("channel = \"" + link_->folderPath().toUtf8()));
    EXPECT_EQ(command(1), expected(startOn(2), 1));
}

TEST_F(LiveLinkTest, WithoutAPhaseAddressTheCopyStartsOnThePhaseInPhase1sPlace) {
    // Without a phase address no RAM byte can choose the phase, so the image itself has to be
    // changed to begin on it.
    rom_.layout().Play = PlaySettings{};
    start(2);
    EXPECT_EQ(emulator_.image(), StartingOnPhase(rom_.bytes(), rom_.layout(), 2));
    acknowledge(1);
    // An edit of the phase played reaches both its places.
    rom_.setByte(kPhase2 + 5, 0x77);
    link_->imageChanged();
    LinkCommand edit = startOn(2);
    // The copy holds phase 2 twice, at its own place and in the first phase's, so one edited byte
    // gives two writes, lowest address first.
    edit.writes = {{standard::kFirstPhase + 5, {0x77}}, {kPhase2 + 5, {0x77}}};
    EXPECT_EQ(command(2), expected(edit, 2));
}

// Changes close together go as one command once they pause, each kind as
// the bytes that changed; a change back to what the emulator holds goes too
// while the command before is not confirmed.
TEST_F(LiveLinkTest, ChangesGoOnceTheyPauseAsTheBytesThatDiffer) {
    start(2);
    acknowledge(1);
    rom_.setByte(kPhase2 + 1, 0x12);               // an edit of the phase played
    rom_.setByte(standard::kFirstPhase + 3, 0x34); // of another phase
    rom_.setStartingLives(9);                      // Starting Lives
    rom_.setByte(2, 0x55);                         // the header stays
    // Three notices in a row must still end in a single command, numbered 2.
    for (int i = 0; i < 3; ++i) {
        link_->imageChanged();
    }
    LinkCommand changes = StartCommand(rom_.layout().Play, 2, 9);
    // Runs come in address order, not in the order of the edits. The header byte at 2 is absent,
    // as it can't be changed in a running emulator.
    changes.writes = {{standard::kFirstPhase + 3, {0x34}},
                      {kPhase2 + 1, {0x12}},
                      {standard::kStartingLives, {9}}};
    EXPECT_EQ(command(2), expected(changes, 2));

    // Undone before the emulator confirmed: the byte goes back.
    rom_.setByte(kPhase2 + 1, 0);
    link_->imageChanged();
    LinkCommand undo = StartCommand(rom_.layout().Play, 2, 9);
    // Command 2 was never confirmed, so its bytes are all sent again. The undone byte equals the
    // last confirmed image, but the emulator may already hold 0x12, so it goes out as 0x00.
    undo.writes = {{standard::kFirstPhase + 3, {0x34}},
                   {kPhase2 + 1, {0x00}},
                   {standard::kStartingLives, {9}}};
    EXPECT_EQ(command(3), expected(undo, 3));
    acknowledge(3);

    // Nothing changed since: nothing is sent.
    link_->imageChanged();
    // Twice the quiet time is long enough for a wrongly scheduled command to show up in the file.
    QTest::qWait(LiveLink::kQuietMilliseconds * 2);
    EXPECT_FALSE(command(3).contains("sequence 4"));
    rom_.setByte(kPhase2 + 2, 0x21);
    link_->imageChanged();
    LinkCommand next = StartCommand(rom_.layout().Play, 2, 9);
    // Command 3 was confirmed, so its bytes are settled and just the new one is sent. The restart
    // and the RAM bytes still go with it.
    next.writes = {{kPhase2 + 2, {0x21}}};
    EXPECT_EQ(command(4), expected(next, 4));
}

TEST_F(LiveLinkTest, PlayAndScreenshotGoAtOnce) {
    start(2);
    acknowledge(1);
    // The return value is the sequence number of the command sent: 1 was the start, so this is 2.
    EXPECT_EQ(link_->play(0), 2);
    EXPECT_EQ(link_->phase(), 0);
    EXPECT_EQ(command(2), expected(startOn(0), 2));
    EXPECT_EQ(link_->requestScreenshot(), 3);
    // A screenshot command keeps the defaults otherwise: no writes, no RAM bytes and no restart,
    // so the game runs on undisturbed.
    LinkCommand shot;
    shot.screenshot = true;
    EXPECT_EQ(command(3), expected(shot, 3));
    EXPECT_EQ(link_->screenshotPath(), channel(QStringLiteral("screen.png")));
}

TEST_F(LiveLinkTest, ClosingTheEmulatorEndsTheLinkAndRemovesItsFolder) {
    start(1);
    const QString folder = link_->folderPath();
    // Set up before closing, so the signal can't slip by unseen.
    QSignalSpy ended(link_.get(), &LiveLink::ended);
    emulator_.close();
    ASSERT_TRUE(ended.wait(10000));
    EXPECT_FALSE(link_->isUp());
    EXPECT_FALSE(QFileInfo::exists(folder));
    // Changes no longer go anywhere; a new start links again.
    link_->imageChanged();
    // Clears what the first run left in the emulator's folder, so the second start is judged by
    // its own files.
    QFile::remove(emulatorDir_.filePath(QStringLiteral("close")));
    QFile::remove(emulatorDir_.filePath(QStringLiteral("arguments")));
    start(0);
    EXPECT_TRUE(link_->isUp());
    // Numbering begins at 1 again with each start.
    EXPECT_EQ(command(1), expected(startOn(0), 1));
}

// The program must be fceux itself, with or without a path. The script option and the copy take
// the place of a separate %f, or go at the end if there is none. A %f inside a word, another
// emulator or a wrapper such as env gives no arguments at all.
TEST_F(LiveLinkTest, OnlyAnFceuxCommandWithTheImageAsAWordTakesTheScript) {
    const QString s = QStringLiteral("/d/s.lua");
    const QString c = QStringLiteral("/d/c.nes");
    const struct {
        const char* command;
        std::optional<QStringList> arguments;
    } cases[] = {
        {"fceux %f", QStringList{QStringLiteral("fceux"), QStringLiteral("--loadlua"), s, c}},
        {"/usr/games/fceux --fullscreen 1 %f",
         QStringList{QStringLiteral("/usr/games/fceux"), QStringLiteral("--fullscreen"),
                     QStringLiteral("1"), QStringLiteral("--loadlua"), s, c}},
        {"fceux --sound 0", QStringList{QStringLiteral("fceux"), QStringLiteral("--sound"),
                                        QStringLiteral("0"), QStringLiteral("--loadlua"), s, c}},
        {"mednafen %f", std::nullopt},
        {"fceux --rom=%f", std::nullopt},
        {"env fceux %f", std::nullopt},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.command);
        EXPECT_EQ(LiveLink::LinkedArguments(QString::fromLatin1(row.command), s, c), row.arguments);
    }
}

TEST_F(LiveLinkTest, ACommandWithoutFceuxIsRefusedAndLeavesNoFolder) {
    EXPECT_THROW(link_->start(QStringLiteral("mednafen %f"), 0, copies_.path()), Error);
    EXPECT_FALSE(link_->isUp());
    // A refused start must leave nothing behind in the folder meant for copies.
    EXPECT_TRUE(QDir(copies_.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

} // namespace
} // namespace brickyard
