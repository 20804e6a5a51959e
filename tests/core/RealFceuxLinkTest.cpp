// The link to a real FCEUX on a virtual screen (Debian: fceux and xvfb),
// with the demo image, whose program shows the phase and follows changes of
// its bytes: what FCEUX shows after each kind of change is the editor's
// picture. Skipped where either is missing. Prints how long changes take to
// reach the emulator; the figures are not checked (they vary with the
// machine).

#include <algorithm>
#include <cstdio>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include "core/emulator/EmulatorCommand.h"
#include "core/emulator/LiveLink.h"
#include "core/rom/LevelCodec.h"
#include "demo/DemoImage.h"
#include "demo/PaletteFiles.h"
#include "support/DemoScreen.h"
#include "support/TempDir.h"

namespace brickyard {
namespace {

constexpr int kPhase7 = 6;
constexpr int kPhase4 = 3;
constexpr int kWaitMilliseconds = 60000;

class RealFceuxLinkTest : public testing::Test {
protected:
    void SetUp() override {
        fceux_ = FindProgram(QStringLiteral("fceux"));
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (fceux_.isEmpty() || xvfb.isEmpty()) {
            GTEST_SKIP() << "needs fceux and Xvfb (Debian packages fceux and xvfb)";
        }
        if (QCoreApplication::instance() == nullptr) {
            app_ = std::make_unique<QCoreApplication>(argc_, argv_);
        }
        // A screen of its own, at the first free number from 180.
        for (int n = 180; n < 200 && display_.isEmpty(); ++n) {
            if (!QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n))) {
                display_ = QStringLiteral(":%1").arg(n);
            }
        }
        xvfb_.start(xvfb,
                    {display_, QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                     QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("640x480x24")});
        ASSERT_TRUE(xvfb_.waitForStarted());
        const QString socket = QStringLiteral("/tmp/.X11-unix/X") + display_.mid(1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(socket); }, 10000));
        // FCEUX, started by the link, finds the screen and keeps its
        // settings in the test's folder.
        qputenv("DISPLAY", display_.toUtf8());
        qputenv("HOME", dir_.path().toUtf8());
        const QString colourFile = dir_.writeFile(QStringLiteral("colours.pal"), NtscPaletteFile());
        colours_ = LoadPaletteFile(QStringList{}, colourFile);
        command_ = QStringLiteral("%1 --no-config 1 --sound 0 --palette %2 %f")
                       .arg(QuoteForCommand(fceux_), QuoteForCommand(colourFile));
        link_ = std::make_unique<LiveLink>([this] {
            return LinkTarget{image_, layout_,
                              image_[static_cast<std::size_t>(layout_.StartingLivesOffset)]};
        });
    }

    void TearDown() override {
        link_.reset();
        if (xvfb_.state() != QProcess::NotRunning) {
            xvfb_.terminate();
            xvfb_.waitForFinished();
        }
    }

    // Waits until the emulator confirmed every command sent.
    bool confirmed(int sequence) const {
        return QTest::qWaitFor([&] { return link_->lastAcknowledged() >= sequence; },
                               kWaitMilliseconds);
    }

    // Waits for the command the last change sent, once the changes paused.
    bool changesConfirmed() const {
        const int before = link_->lastAcknowledged();
        return QTest::qWaitFor(
            [&] { return link_->lastAcknowledged() > before && !link_->isWaiting(); },
            kWaitMilliseconds);
    }

    // FCEUX's screen against the editor's picture of the phase.
    void expectShows(int phase) {
        SCOPED_TRACE(testing::Message() << "phase " << phase + 1);
        ASSERT_TRUE(confirmed(link_->requestScreenshot()));
        const QImage screen(link_->screenshotPath());
        ASSERT_FALSE(screen.isNull()) << "FCEUX saved no screenshot";
        ASSERT_EQ(screen.width(), 256);
        QStringList found;
        EXPECT_EQ(fixtures::DemoScreenDifferences(screen, image_, layout_, phase, colours_, found),
                  0)
            << found.join(u'\n').toStdString();
    }

    // Gives a cell of the phase another type, as painting does.
    void paint(int phase, int cell) {
        const auto at =
            static_cast<std::size_t>(layout_.LevelOffsets[static_cast<std::size_t>(phase)]);
        LevelGrid grid = LoadLevel(ConstPackedLevel(image_.data() + at, kLevelBytes));
        std::uint8_t& type = grid[static_cast<std::size_t>(cell)];
        type = static_cast<std::uint8_t>((type + 3) % kBlockTypes);
        StoreLevel(grid, PackedLevel(image_.data() + at, kLevelBytes));
        link_->imageChanged();
    }

    int argc_ = 1;
    char name_[5] = "test";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QCoreApplication> app_;
    fixtures::TempDir dir_;
    QString fceux_;
    QString display_;
    QProcess xvfb_;
    NESColourTable colours_{};
    QString command_;
    ByteArray image_ = MakeDemoImage();
    RomLayout layout_ = DemoLayout();
    std::unique_ptr<LiveLink> link_;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

TEST_F(RealFceuxLinkTest, TheEmulatorFollowsEditsUndoAndPlay) {
    QElapsedTimer clock;
    clock.start();
    link_->start(command_, kPhase7, dir_.filePath(QStringLiteral("copies")));
    ASSERT_TRUE(confirmed(1)) << "FCEUX did not take the first command";
    const double coldStart = static_cast<double>(clock.elapsed()) / 1000.0;
    expectShows(kPhase7);

    const ByteArray original = image_;
    paint(kPhase7, 13);
    ASSERT_TRUE(changesConfirmed());
    expectShows(kPhase7);
    image_ = original; // undo
    link_->imageChanged();
    ASSERT_TRUE(changesConfirmed());
    expectShows(kPhase7);

    // The last of 20 edits to its acknowledgement, each after the one before
    // was confirmed.
    std::vector<double> edits;
    for (int i = 0; i < 20; ++i) {
        paint(kPhase7, 20 + i);
        clock.restart();
        ASSERT_TRUE(changesConfirmed());
        edits.push_back(static_cast<double>(clock.elapsed()) / 1000.0);
    }
    expectShows(kPhase7);

    clock.restart();
    ASSERT_TRUE(confirmed(link_->play(kPhase4)));
    const double play = static_cast<double>(clock.elapsed()) / 1000.0;
    expectShows(kPhase4);

    std::printf("[ figures  ] last edit to acknowledgement: median %.3f s, max %.3f s (20 edits)\n"
                "[ figures  ] F5 with the link up: %.3f s to the new phase; cold start %.3f s\n",
                Median(edits), *std::max_element(edits.begin(), edits.end()), play, coldStart);

    // Closing the emulator ends the link; the editor's side goes on.
    const QString folder = link_->folderPath();
    QSignalSpy ended(link_.get(), &LiveLink::ended);
    link_->end();
    EXPECT_TRUE(ended.count() == 1 || ended.wait(10000));
    EXPECT_FALSE(link_->isUp());
    EXPECT_FALSE(QDir(folder).exists());
    paint(kPhase7, 0);
    QTest::qWait(LiveLink::kQuietMilliseconds * 2);
    EXPECT_FALSE(link_->isUp());
}

} // namespace
} // namespace brickyard
