// The start page: shown in the central area while no image is open, with
// Open Image, Try the Demo Image (a copy in the documents folder), the
// recent images with a picture of their first phase, and the drop hint.

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QThreadPool>
#include <QToolButton>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include "EditorFixture.h"
#include "QtPrinters.h"
#include "app/common/WindowTitles.h"
#include "app/views/StartPage.h"
#include "core/document/FirstPhasePicture.h"
#include "core/document/RecentImagePictures.h"
#include "core/files/FileIO.h"
#include "core/settings/ProgramFiles.h"

namespace brickyard::fixtures {
namespace {

class StartPageTest : public EditorFixture {
protected:
    bool startPageShown() {
        return child<QStackedWidget>("stkCentral")->currentWidget() == child<StartPage>("pgStart");
    }

    QToolButton* recentEntry(int index) {
        return window().findChild<QToolButton*>(QStringLiteral("cmdRecent%1").arg(index));
    }

    void closeImage() {
        prompts.answers.push_back(Prompts::Answer::No);
        trigger("actCloseROM");
    }

    QString image(const QString& name) {
        return QFileInfo(writeRom(rom, QStringLiteral("roms/") + name)).absoluteFilePath();
    }

    QString demoCopy() const { return DemoCopyPath(documentsDir.path()); }

    // What an entry's picture shows now.
    static QImage shown(QToolButton* entry) {
        return entry->icon().pixmap(RecentImagePictures::kPictureSize).toImage();
    }

    // The picture of the image as it is on disk now, as an entry shows it.
    QImage pictureOf(const QString& path) {
        const QImage picture =
            ReadFirstPhasePicture(path, DescriptionFilePath(settings.dataDir()), settings.colours())
                .picture.scaled(RecentImagePictures::kPictureSize, Qt::IgnoreAspectRatio,
                                Qt::SmoothTransformation);
        return QPixmap::fromImage(picture).toImage();
    }

    // The plain box an entry shows until its picture comes.
    static QImage placeholder() {
        QImage box(RecentImagePictures::kPictureSize, QImage::Format_RGB32);
        box.fill(Qt::lightGray);
        return QPixmap::fromImage(box).toImage();
    }
};

TEST_F(StartPageTest, ShownUntilAnImageOpensAndAgainWhenItCloses) {
    EXPECT_TRUE(startPageShown());
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Brickyard v1.0"));
    EXPECT_NE(child<QLabel>("lblNoRecentImages"), nullptr);
    EXPECT_FALSE(child<QLabel>("lblDropHint")->text().isEmpty());

    openRom(image(QStringLiteral("a.nes")));
    EXPECT_FALSE(startPageShown());
    EXPECT_TRUE(levelView().isVisible());

    closeImage();
    EXPECT_FALSE(document().isOpen());
    EXPECT_TRUE(startPageShown());
    // Without an image the caption is the program's alone.
    EXPECT_EQ(window().windowTitle(), kApplicationTitle);
}

TEST_F(StartPageTest, OpenImageAsksForAFile) {
    const QString path = image(QStringLiteral("a.nes"));
    prompts.openFileNames.push_back(path);
    QTest::mouseClick(child<QPushButton>("cmdOpenImage"), Qt::LeftButton);
    ASSERT_TRUE(document().isOpen());
    EXPECT_EQ(document().fileName(), path);
}

TEST_F(StartPageTest, ListsRecentImagesWithNameFolderAndPicture) {
    const QString a = image(QStringLiteral("a.nes"));
    const QString b = image(QStringLiteral("b.nes"));
    openRom(a);
    openRom(b);
    closeImage();

    QToolButton* first = recentEntry(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text(),
              QStringLiteral("b.nes\n") + QDir::toNativeSeparators(QFileInfo(b).absolutePath()));
    EXPECT_TRUE(first->isEnabled());
    EXPECT_FALSE(first->icon().isNull());
    ASSERT_NE(recentEntry(1), nullptr);
    EXPECT_TRUE(recentEntry(1)->text().startsWith(QStringLiteral("a.nes\n")));
    EXPECT_EQ(recentEntry(2), nullptr);
    EXPECT_EQ(window().findChild<QLabel*>(QStringLiteral("lblNoRecentImages")), nullptr);

    // A click opens; so does the keyboard.
    QTest::mouseClick(recentEntry(1), Qt::LeftButton);
    ASSERT_TRUE(document().isOpen());
    EXPECT_EQ(document().fileName(), a);
    closeImage();
    recentEntry(1)->setFocus();
    QTest::keyClick(recentEntry(1), Qt::Key_Space);
    ASSERT_TRUE(document().isOpen());
    EXPECT_EQ(document().fileName(), b);
}

TEST_F(StartPageTest, MissingAndBrokenImagesShowWithoutOpening) {
    const QString missing = image(QStringLiteral("missing.nes"));
    const QString broken = image(QStringLiteral("broken.nes"));
    openRom(missing);
    openRom(broken);
    closeImage();
    ASSERT_TRUE(QFile::remove(missing));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("not an image");
    file.close();

    // Listed afresh when the page shows again.
    openRom(image(QStringLiteral("c.nes")));
    closeImage();
    ASSERT_NE(recentEntry(2), nullptr);
    EXPECT_TRUE(recentEntry(2)->text().startsWith(QStringLiteral("missing.nes (missing)\n")));
    EXPECT_FALSE(recentEntry(2)->isEnabled());
    // A file that is there but does not open is listed as it is; opening it
    // says why.
    EXPECT_TRUE(recentEntry(1)->isEnabled());
    EXPECT_FALSE(recentEntry(1)->icon().isNull());
    EXPECT_TRUE(prompts.errors.isEmpty());
}

#ifdef Q_OS_UNIX
TEST_F(StartPageTest, ANamedPipeInTheListIsNeverRead) {
    const QString pipe = image(QStringLiteral("pipe.nes"));
    openRom(pipe);
    closeImage();
    // Where the image was now lies a pipe without a writer: opening it to
    // read would wait for ever.
    ASSERT_TRUE(QFile::remove(pipe));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    openRom(image(QStringLiteral("other.nes")));
    closeImage();
    ASSERT_NE(recentEntry(1), nullptr);
    EXPECT_FALSE(recentEntry(1)->isEnabled());
}
#endif

// The page shows at once, each picture as it comes; shown again, it shows
// the pictures it has at once and reads only an image that changed.
TEST_F(StartPageTest, PicturesFollowThePageAndAreKeptWhileTheirImagesStayTheSame) {
    const QString a = image(QStringLiteral("a.nes"));
    RomBuilder other = RomBuilder::Standard();
    other.setPhase(0, GridWith({}, 1));
    const QString b = writeRom(other, QStringLiteral("roms/b.nes"));
    openRom(a);
    openRom(b);
    closeImage();
    ASSERT_NE(recentEntry(1), nullptr);
    EXPECT_EQ(shown(recentEntry(0)), placeholder());
    EXPECT_EQ(shown(recentEntry(1)), placeholder());
    QTRY_COMPARE(shown(recentEntry(0)), pictureOf(b));
    QTRY_COMPARE(shown(recentEntry(1)), pictureOf(a));
    EXPECT_NE(pictureOf(a), pictureOf(b));

    // b changes while it is open; a does not.
    openRom(b);
    WriteWholeFile(b, rom.bytes());
    closeImage();
    EXPECT_EQ(shown(recentEntry(1)), pictureOf(a));
    EXPECT_EQ(shown(recentEntry(0)), placeholder());
    QTRY_COMPARE(shown(recentEntry(0)), pictureOf(b));
}

// The window closes while the pictures are being read, or before the ones
// read are shown: nothing reaches the page gone.
TEST_F(StartPageTest, ClosingTheWindowWhileReadingPicturesIsSafe) {
    struct Case {
        const char* name;
        bool readsEnd;
    };
    for (const Case c : {Case{"reads under way", false}, Case{"reads ended, not shown", true}}) {
        SCOPED_TRACE(c.name);
        openRom(image(QStringLiteral("a.nes")));
        openRom(image(QStringLiteral("b.nes")));
        closeImage();
        ASSERT_EQ(shown(recentEntry(0)), placeholder());
        if (c.readsEnd) {
            QThreadPool::globalInstance()->waitForDone();
        }
        destroyWindow();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        EXPECT_TRUE(prompts.errors.isEmpty());
    }
}

TEST_F(StartPageTest, ClearListEmptiesThePage) {
    openRom(image(QStringLiteral("a.nes")));
    closeImage();
    ASSERT_NE(recentEntry(0), nullptr);
    auto* menu = child<QMenu>("mnuRecent");
    ASSERT_TRUE(QMetaObject::invokeMethod(menu, "aboutToShow"));
    menu->actions().last()->trigger();
    EXPECT_EQ(recentEntry(0), nullptr);
    EXPECT_NE(child<QLabel>("lblNoRecentImages"), nullptr);
}

TEST_F(StartPageTest, TryTheDemoOpensAnEditableCopyMadeOnce) {
    const QString shipped = writeRom(rom, QStringLiteral("demo.nes"));
    const ByteArray shippedBytes = fileBytes(shipped);
    // Installed programs' files are read-only; the copy must not be.
    ASSERT_TRUE(QFile::setPermissions(shipped, QFileDevice::ReadOwner | QFileDevice::ReadUser));

    QTest::mouseClick(child<QPushButton>("cmdTryDemo"), Qt::LeftButton);
    ASSERT_TRUE(document().isOpen()) << prompts.errors.join(u'\n').toStdString();
    EXPECT_EQ(document().fileName(), demoCopy());
    EXPECT_EQ(fileBytes(demoCopy()), shippedBytes);

    // Edited and saved: the copy changes, the shipped demo does not.
    selectBlock(cell(0, 0) == 1 ? 2 : 1);
    QTest::mouseClick(&levelView(), Qt::LeftButton, {}, cellCentre(0, 0));
    ASSERT_TRUE(document().isModified());
    trigger("actSaveROM");
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join(u'\n').toStdString();
    const ByteArray edited = fileBytes(demoCopy());
    EXPECT_NE(edited, shippedBytes);
    EXPECT_EQ(fileBytes(shipped), shippedBytes);

    // The copy is made once: trying the demo again keeps the user's edits.
    closeImage();
    QTest::mouseClick(child<QPushButton>("cmdTryDemo"), Qt::LeftButton);
    EXPECT_EQ(document().fileName(), demoCopy());
    EXPECT_EQ(fileBytes(demoCopy()), edited);
}

TEST_F(StartPageTest, TryTheDemoWithoutTheShippedDemoSaysSo) {
    QTest::mouseClick(child<QPushButton>("cmdTryDemo"), Qt::LeftButton);
    EXPECT_FALSE(document().isOpen());
    ASSERT_EQ(prompts.errors.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(demoCopy()));
    EXPECT_TRUE(startPageShown());
}

} // namespace
} // namespace brickyard::fixtures
