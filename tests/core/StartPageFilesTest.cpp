// What the start page reads: the first phase of a recent image, and the
// user's copy of the demo image.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include <QCoreApplication>
#include <QFile>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThreadPool>

#include "core/Error.h"
#include "core/document/FirstPhasePicture.h"
#include "core/document/RecentImagePictures.h"
#include "core/document/RomDocument.h"
#include "core/files/FileIO.h"
#include "core/files/FileLimits.h"
#include "core/settings/ProgramFiles.h"
#include "support/ErrorOf.h"
#include "support/RomBuilder.h"
#include "support/TempDir.h"

namespace brickyard::fixtures {
namespace {

// What this process has read from files so far, as the system counts it;
// nothing where it does not.
std::optional<qint64> BytesReadSoFar() {
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    for (const QByteArray& line : io.readAll().split('\n')) {
        if (line.startsWith("rchar:")) {
            return line.mid(6).trimmed().toLongLong();
        }
    }
    return std::nullopt;
}

TEST(FirstPhasePictureTest, IsTheFirstPhaseAsTheEditorDrawsIt) {
    TempDir dir;
    const RomBuilder image = RomBuilder::Standard();
    const QString rom = dir.writeFile(QStringLiteral("level.nes"), image.bytes());
    const QString description =
        dir.writeText(QStringLiteral("description.ini"), image.descriptionText());
    RomDocument document;
    document.open(rom, description, LoadDefaultPalette());
    const FirstPhasePicture read = ReadFirstPhasePicture(rom, description, LoadDefaultPalette());
    EXPECT_EQ(read.picture, document.levelPicture(false, 0));
    EXPECT_EQ(read.stamp, StampOf(rom));
}

// Each with the error that opening it gives, also where only the bytes read
// for the picture show the fault (a tile list naming a tile past the end).
TEST(FirstPhasePictureTest, ImagesThatDoNotOpenThrowWhatOpeningSays) {
    TempDir dir;
    const RomBuilder image = RomBuilder::Standard();
    const QString description =
        dir.writeText(QStringLiteral("description.ini"), image.descriptionText());
    RomBuilder farTile = RomBuilder::Standard();
    farTile.setTileList(standard::kNormalLists + 8 * 3, {0, 0, 0, 0, 0, 0, 0, 0xFF});
    const QString large = dir.writeFile(QStringLiteral("large.nes"), image.bytes());
    ASSERT_TRUE(QFile::resize(large, kMaxImageBytes + 1));
    const QString roms[] = {
        dir.filePath(QStringLiteral("missing.nes")),
        dir.writeFile(QStringLiteral("short.nes"),
                      std::span(image.bytes()).first(image.bytes().size() / 2)),
        dir.writeFile(QStringLiteral("far-tile.nes"), farTile.bytes()),
        large,
        dir.path(),
    };
    for (const QString& rom : roms) {
        SCOPED_TRACE(rom.toStdString());
        RomDocument document;
        const QString opening =
            ErrorOf([&] { document.open(rom, description, LoadDefaultPalette()); });
        ASSERT_NE(opening, QStringLiteral("no error"));
        EXPECT_EQ(ErrorOf([&] { ReadFirstPhasePicture(rom, description, LoadDefaultPalette()); }),
                  opening);
    }
}

// An image as large as the editor opens, mostly a hole, with its first phase
// early or at the very end: the picture is the same as the editor's, and only
// the few bytes it is drawn from are read.
TEST(FirstPhasePictureTest, ALargeImageIsReadOnlyWhereThePictureLies) {
    struct Case {
        const char* name;
        std::int64_t firstPhase;
    };
    for (const Case& c :
         {Case{"early", standard::kFirstPhase}, Case{"at the end", kMaxImageBytes - kLevelBytes}}) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        RomBuilder image = RomBuilder::Standard();
        image.layout().LevelOffsets[0] = static_cast<std::int32_t>(c.firstPhase);
        const QString description =
            dir.writeText(QStringLiteral("description.ini"), image.descriptionText());
        const QString rom = dir.writeFile(QStringLiteral("large.nes"), image.bytes());
        {
            QFile file(rom);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.resize(kMaxImageBytes));
            const auto phase = std::span(image.bytes()).subspan(standard::kFirstPhase, kLevelBytes);
            ASSERT_TRUE(file.seek(c.firstPhase));
            ASSERT_EQ(file.write(reinterpret_cast<const char*>(phase.data()), kLevelBytes),
                      kLevelBytes);
        }
        RomDocument document;
        document.open(rom, description, LoadDefaultPalette());

        const std::optional<qint64> before = BytesReadSoFar();
        const QImage picture =
            ReadFirstPhasePicture(rom, description, LoadDefaultPalette()).picture;
        const std::optional<qint64> after = BytesReadSoFar();
        EXPECT_EQ(picture, document.levelPicture(false, 0));
        if (before && after) {
            EXPECT_LT(*after - *before, 64 * 1024);
        }
    }
}

// The pictures arrive through the event loop, from reads on a pool of the
// test's own.
class RecentImagePicturesTest : public ::testing::Test {
protected:
    RecentImagePicturesTest() {
        if (QCoreApplication::instance() == nullptr) {
            app_ = std::make_unique<QCoreApplication>(argc_, argv_);
        }
        rom = dir.writeFile(QStringLiteral("level.nes"), image.bytes());
        description = dir.writeText(QStringLiteral("description.ini"), image.descriptionText());
    }

    std::optional<QImage> ask() { return pictures->picture(rom, description, colours); }

    // What the start page shows for the image as it is now.
    QImage expected() const {
        return ReadFirstPhasePicture(rom, description, colours)
            .picture.scaled(RecentImagePictures::kPictureSize, Qt::IgnoreAspectRatio,
                            Qt::SmoothTransformation);
    }

    // Asks until the picture comes, as the start page does.
    QImage arrived() {
        QSignalSpy ready(pictures.get(), &RecentImagePictures::pictureReady);
        std::optional<QImage> picture = ask();
        if (!picture) {
            EXPECT_TRUE(ready.wait(10000));
            EXPECT_EQ(ready.count(), 1);
            EXPECT_EQ(ready.value(0).value(0).toString(), rom);
            picture = ask();
        }
        EXPECT_TRUE(picture.has_value());
        return picture.value_or(QImage());
    }

    // Nothing is being read, and nothing read waits to be delivered.
    void settle() {
        pool.waitForDone();
        QCoreApplication::processEvents();
    }

private:
    int argc_ = 1;
    char name_[5] = "test";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QCoreApplication> app_;

protected:
    QThreadPool pool;
    TempDir dir;
    RomBuilder image = RomBuilder::Standard();
    QString rom;
    QString description;
    NESColourTable colours = LoadDefaultPalette();
    std::unique_ptr<RecentImagePictures> pictures = std::make_unique<RecentImagePictures>(&pool);
};

TEST_F(RecentImagePicturesTest, ThePictureFollowsAndIsKeptWhileNothingChanges) {
    QSignalSpy ready(pictures.get(), &RecentImagePictures::pictureReady);
    // Asked again before it came: read once all the same.
    EXPECT_EQ(ask(), std::nullopt);
    EXPECT_EQ(ask(), std::nullopt);
    ASSERT_TRUE(ready.wait(10000));
    settle();
    EXPECT_EQ(ready.count(), 1);

    const QImage first = ask().value_or(QImage());
    EXPECT_EQ(first.size(), RecentImagePictures::kPictureSize);
    EXPECT_EQ(first, expected());
    // Kept: given at once, and nothing is read.
    EXPECT_EQ(ask(), first);
    settle();
    EXPECT_EQ(ready.count(), 1);
}

// Whatever the picture is drawn from changes: it is read anew and shows the
// change.
TEST_F(RecentImagePicturesTest, AChangeOfImageDescriptionOrColoursIsReadAgain) {
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"image rewritten",
         [this] {
             RomBuilder other = RomBuilder::Standard();
             other.setPhase(0, GridWith({}, 1));
             WriteWholeFile(rom, other.bytes());
         }},
        {"description rewritten",
         [this] {
             image.layout().LevelOffsets[0] = image.layout().LevelOffsets[2];
             const QByteArray text = image.descriptionText().toUtf8();
             WriteWholeFile(description,
                            std::span(reinterpret_cast<const std::uint8_t*>(text.constData()),
                                      static_cast<std::size_t>(text.size())));
         }},
        {"other colours",
         [this] {
             for (Colour& colour : colours) {
                 colour ^= 0x00FFFFFF;
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pictures = std::make_unique<RecentImagePictures>(&pool);
        const QImage before = arrived();
        c.change();
        EXPECT_EQ(ask(), std::nullopt);
        const QImage after = arrived();
        EXPECT_NE(after, before);
        EXPECT_EQ(after, expected());
    }
}

TEST_F(RecentImagePicturesTest, AnImageThatDoesNotOpenHasNoPictureAndIsNotReadAgain) {
    dir.writeFile(QStringLiteral("level.nes"), std::span(image.bytes()).first(0x180));
    QSignalSpy ready(pictures.get(), &RecentImagePictures::pictureReady);
    EXPECT_TRUE(arrived().isNull());
    EXPECT_EQ(ask(), QImage());
    settle();
    EXPECT_EQ(ready.count(), 1);

    // No file: no picture, and nothing to read.
    rom = dir.filePath(QStringLiteral("missing.nes"));
    EXPECT_EQ(ask(), QImage());
    settle();
    EXPECT_EQ(ready.count(), 1);
}

// Reads under way or done but not yet delivered when the pictures go (the
// start page's window closed) are dropped; nothing reaches the object gone.
TEST_F(RecentImagePicturesTest, GoingWhileReadsAreUnderWayIsSafe) {
    QSemaphore gate;
    pool.setMaxThreadCount(1);
    pool.start([&gate] { gate.acquire(); });
    EXPECT_EQ(ask(), std::nullopt);
    pictures.reset();
    gate.release();
    settle();

    pictures = std::make_unique<RecentImagePictures>(&pool);
    EXPECT_EQ(ask(), std::nullopt);
    pool.waitForDone();
    pictures.reset();
    QCoreApplication::processEvents();
}

TEST(DemoCopyTest, MadeOnceWritableAndThenKept) {
    TempDir data;
    TempDir documents;
    const ByteArray demo = RomBuilder::Standard().bytes();
    const QString shipped = data.writeFile(QStringLiteral("demo.nes"), demo);
    ASSERT_TRUE(QFile::setPermissions(shipped, QFileDevice::ReadOwner));

    const QString copy = EnsureDemoCopy(data.path(), documents.path());
    EXPECT_EQ(copy, documents.path() + QStringLiteral("/Brickyard/demo.nes"));
    EXPECT_EQ(ReadWholeFile(copy), demo);
    EXPECT_TRUE(QFile::permissions(copy).testFlag(QFileDevice::WriteOwner));

    const ByteArray edited(demo.size(), 7);
    WriteWholeFile(copy, edited);
    EXPECT_EQ(EnsureDemoCopy(data.path(), documents.path()), copy);
    EXPECT_EQ(ReadWholeFile(copy), edited);
}

TEST(DemoCopyTest, NoShippedDemoThrowsAndMakesNothing) {
    TempDir data;
    TempDir documents;
    EXPECT_THROW(EnsureDemoCopy(data.path(), documents.path()), Error);
    EXPECT_FALSE(QFile::exists(DemoCopyPath(documents.path())));
}

} // namespace
} // namespace brickyard::fixtures
