// Restore points: every write recorded, every earlier image given back byte
// for byte, damaged files costing only the points that need them.

#include <cstring>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QUndoStack>

#include "core/Error.h"
#include "core/document/RomDocument.h"
#include "core/files/FileIO.h"
#include "core/history/RestorePointStore.h"
#include "core/patch/BpsPatch.h"
#include "support/DiskFaults.h"
#include "support/ErrorOf.h"
#include "support/RomBuilder.h"
#include "support/TempDir.h"

namespace brickyard {
namespace {

using fixtures::ErrorOf;
using fixtures::RomBuilder;
using fixtures::TempDir;

class RestorePointTest : public testing::Test {
protected:
    RestorePointTest() : imagePath_(dir_.writeFile("images/level.nes", rom_.bytes())) {}

    RestorePointStore store(RestorePointLimits limits = {}) const {
        return RestorePointStore(userData(), imagePath_, limits);
    }
    QString userData() const { return dir_.filePath(QStringLiteral("user")); }

    // Writes the bytes over the image as the program's writers do: the point
    // first.
    void write(const ByteArray& bytes, RestorePointLimits limits = {}) {
        store(limits).record(bytes, QStringLiteral("save"), &rom_.layout());
        WriteWholeFile(imagePath_, bytes);
    }

    // The image with phase `phase` changed in one cell, distinct for each k.
    ByteArray edited(int phase, int k) const {
        ByteArray bytes = ReadWholeFile(imagePath_);
        const auto offset =
            static_cast<std::size_t>(rom_.layout().LevelOffsets[static_cast<std::size_t>(phase)]);
        bytes[offset + static_cast<std::size_t>(k % kLevelBytes)] ^=
            static_cast<std::uint8_t>(1 + k / kLevelBytes);
        return bytes;
    }

    TempDir dir_;
    // The size of the game's image.
    RomBuilder rom_ = RomBuilder::Standard().resize(40976);
    QString imagePath_;
};

TEST_F(RestorePointTest, TwoHundredWritesThenTwoHundredRestoresGiveBackEveryImage) {
    std::vector<ByteArray> images{ReadWholeFile(imagePath_)};
    for (int k = 0; k < 200; ++k) {
        ByteArray next = edited(k % rom_.layout().NumberOfLevels, k);
        // Every tenth write replaces much of the image, as a patch might.
        if (k % 10 == 9) {
            std::fill(next.begin() + 4000, next.begin() + 9000, static_cast<std::uint8_t>(k));
        }
        write(next);
        images.push_back(next);
    }
    ASSERT_EQ(store().index().points.size(), 200);
    for (int n = 1; n <= 200; ++n) {
        ASSERT_EQ(store().bytesBefore(n), images[static_cast<std::size_t>(200 - n)]) << n;
    }
}

TEST_F(RestorePointTest, AOnePhaseEditCostsUnderOneKibibyte) {
    write(edited(2, 5));
    const RestorePointIndex index = store().index();
    ASSERT_EQ(index.points.size(), 1);
    const RestorePoint& point = index.points.first();
    EXPECT_EQ(point.phases, QList<int>{2});
    EXPECT_EQ(point.what, u"save");
    const QString patch = store().folder() + QStringLiteral("/%1.bps").arg(point.id);
    const qint64 indexLine = 120 + point.what.size();
    EXPECT_LT(QFileInfo(patch).size() + indexLine, 1024);
}

TEST_F(RestorePointTest, ImagesOfOneNameInDifferentFoldersKeepTheirOwnPoints) {
    const QString other = dir_.writeFile("other/level.nes", rom_.bytes());
    write(edited(0, 1));
    EXPECT_NE(RestorePointStore::FolderFor(userData(), other), store().folder());
    const RestorePointStore otherStore(userData(), other);
    EXPECT_TRUE(otherStore.index().points.isEmpty());
}

TEST_F(RestorePointTest, TheNewestPointsAreKeptWithinTheLimits) {
    const ByteArray original = ReadWholeFile(imagePath_);
    for (int k = 0; k < 5; ++k) {
        write(edited(1, k), {3, 64 * kMebibyte});
    }
    ASSERT_EQ(store().index().points.size(), 3);
    EXPECT_EQ(QDir(store().folder()).entryList({QStringLiteral("*.bps")}).size(), 3);
    // A limit in bytes below one point keeps the newest alone.
    write(edited(1, 9), {200, 1});
    EXPECT_EQ(store().index().points.size(), 1);
    EXPECT_NE(store().bytesBefore(1), original);
}

TEST_F(RestorePointTest, ADamagedOrMissingPointCostsOnlyThePointsThatNeedIt) {
    std::vector<ByteArray> images{ReadWholeFile(imagePath_)};
    for (int k = 0; k < 4; ++k) {
        images.push_back(edited(k % 3, k));
        write(images.back());
    }
    const RestorePointIndex index = store().index();
    // Point 3 (the second oldest) damaged.
    const QString third = store().folder() + QStringLiteral("/%1.bps").arg(index.points[2].id);
    ByteArray damaged = ReadWholeFile(third);
    damaged[6] ^= 0xFF;
    WriteWholeFile(third, damaged);
    EXPECT_EQ(store().bytesBefore(1), images[3]);
    EXPECT_EQ(store().bytesBefore(2), images[2]);
    for (int n : {3, 4}) {
        EXPECT_TRUE(ErrorOf([&] {
                        store().bytesBefore(n);
                    }).startsWith(QStringLiteral("Restore point %1 of ").arg(n)))
            << n;
    }
    QFile::remove(third);
    EXPECT_TRUE(ErrorOf([&] { store().bytesBefore(4); }).contains(u"is missing"));
    EXPECT_EQ(store().bytesBefore(2), images[2]);
}

TEST_F(RestorePointTest, AWriteByAnotherProgramBetweenPointsKeepsTheChain) {
    const ByteArray original = ReadWholeFile(imagePath_);
    const ByteArray first = edited(0, 3);
    write(first);
    // Another program writes without a point, then ours writes again.
    const ByteArray outside = edited(1, 7);
    WriteWholeFile(imagePath_, outside);
    write(edited(2, 2));
    EXPECT_EQ(store().bytesBefore(1), outside);
    EXPECT_EQ(store().bytesBefore(2), original);
    // Restored while the other program's version is on disk again: the copy
    // of what Brickyard wrote starts the chain.
    WriteWholeFile(imagePath_, original);
    EXPECT_EQ(store().bytesBefore(1), outside);
}

TEST_F(RestorePointTest, AWriteOfTheSameBytesOrANewFileRecordsNothing) {
    write(ReadWholeFile(imagePath_));
    EXPECT_TRUE(store().index().points.isEmpty());
    const QString fresh = dir_.filePath(QStringLiteral("images/new.nes"));
    RestorePointStore(userData(), fresh).record(rom_.bytes(), QStringLiteral("save"), nullptr);
    EXPECT_FALSE(QFileInfo::exists(RestorePointStore::FolderFor(userData(), fresh)));
}

TEST_F(RestorePointTest, ADamagedIndexIsRefusedAndSetAsideByTheNextWrite) {
    write(edited(0, 1));
    const QString index = store().indexPath();
    ByteArray bytes = ReadWholeFile(index);
    bytes[30] ^= 0x01;
    WriteWholeFile(index, bytes);
    EXPECT_TRUE(ErrorOf([&] { store().index(); }).contains(u"is not a restore point index"));
    write(edited(1, 1));
    EXPECT_TRUE(QFileInfo::exists(index + QStringLiteral(".damaged")));
    EXPECT_EQ(store().index().points.size(), 1);
}

TEST_F(RestorePointTest, AnIndexOfAnotherImageIsRefused) {
    write(edited(0, 1));
    const QString other = dir_.writeFile("other/level.nes", rom_.bytes());
    const QString otherFolder = RestorePointStore::FolderFor(userData(), other);
    QDir().mkpath(otherFolder);
    QFile::copy(store().indexPath(), otherFolder + QStringLiteral("/index-1"));
    EXPECT_TRUE(ErrorOf([&] {
                    RestorePointStore(userData(), other).index();
                }).contains(QStringLiteral("belong to %1").arg(DisplayPath(imagePath_))));
}

#ifdef Q_OS_UNIX
TEST_F(RestorePointTest, AFullDiskWhileRecordingFailsTheSaveAndLeavesTheImage) {
    RomDocument document;
    document.setRestorePointSettings({userData(), {}});
    const QString description = dir_.writeText("level.ini", rom_.descriptionText());
    document.open(imagePath_, description, LoadDefaultPalette());
    document.paintCells({QPoint(3, 3)}, 5);
    const ByteArray before = ReadWholeFile(imagePath_);
    QString message;
    {
        const fixtures::FileSizeCap cap(1000);
        message = ErrorOf([&] { document.save(); });
    }
    EXPECT_TRUE(message.startsWith(
        QStringLiteral("Cannot record a restore point for %1: ").arg(DisplayPath(imagePath_))))
        << message.toStdString();
    EXPECT_EQ(ReadWholeFile(imagePath_), before);
    EXPECT_TRUE(document.isModified());
}
#endif

TEST_F(RestorePointTest, TheDocumentsSaveRecordsAndReloadIsOneUndoStep) {
    RomDocument document;
    document.setRestorePointSettings({userData(), {}});
    const QString description = dir_.writeText("level.ini", rom_.descriptionText());
    document.open(imagePath_, description, LoadDefaultPalette());
    const ByteArray original = document.bytes();
    document.jumpTo(2);
    document.paintCells({QPoint(0, 0)}, 7);
    document.save();
    const RestorePointIndex index = store().index();
    ASSERT_EQ(index.points.size(), 1);
    EXPECT_EQ(index.points.first().phases, QList<int>{2});
    EXPECT_EQ(store().bytesBefore(1), original);

    const ByteArray mine = document.currentBytes();
    WriteWholeFile(imagePath_, original);
    document.reload();
    EXPECT_EQ(document.currentBytes(), original);
    EXPECT_FALSE(document.isModified());
    EXPECT_FALSE(document.fileChangedOnDisk());
    document.undoStack()->undo();
    EXPECT_EQ(document.currentBytes(), mine);
    EXPECT_TRUE(document.isModified());
}

TEST(RestorePointIndexTest, EncodesAndDecodesEveryField) {
    RestorePointIndex index;
    index.imagePath = QStringLiteral("/tmp/a b/ü\nx.nes");
    index.tip = {40976, 0xDEADBEEF};
    RestorePoint point;
    point.id = 7;
    point.time = QDateTime::fromMSecsSinceEpoch(1700000000123, Qt::UTC);
    point.what = QStringLiteral("apply 100%");
    point.phases = {2, 16};
    point.before = {40976, 1};
    point.source = {40976, 2};
    point.patchBytes = 99;
    index.points = {point};
    const RestorePointIndex back =
        DecodeRestorePointIndex(EncodeRestorePointIndex(index), QStringLiteral("index"));
    EXPECT_EQ(back.imagePath, index.imagePath);
    EXPECT_EQ(back.tip, index.tip);
    ASSERT_EQ(back.points.size(), 1);
    EXPECT_EQ(back.points[0].time, point.time);
    EXPECT_EQ(back.points[0].what, point.what);
    EXPECT_EQ(back.points[0].phases, point.phases);
    EXPECT_EQ(back.points[0].before, point.before);
    EXPECT_EQ(back.points[0].source, point.source);
    EXPECT_EQ(PhaseListText(point.phases), u"3,17");
    EXPECT_EQ(PhaseListText({}), u"-");
}

TEST(RestorePointIndexTest, TheIdOfAnEditedImageIsTheIdOfItsBytes) {
    ByteArray like(40976);
    for (std::size_t k = 0; k < like.size(); ++k) {
        like[k] = static_cast<std::uint8_t>(k * 131 / 7);
    }
    const auto changed = [&](std::initializer_list<std::size_t> at) {
        ByteArray bytes = like;
        for (std::size_t k : at) {
            bytes[k] ^= 0x5A;
        }
        return bytes;
    };
    ByteArray allChanged = like;
    for (std::uint8_t& byte : allChanged) {
        byte = static_cast<std::uint8_t>(~byte);
    }
    const struct {
        const char* name;
        ByteArray bytes;
    } cases[] = {
        {"the same", like},
        {"the first byte", changed({0})},
        {"the last byte", changed({like.size() - 1})},
        {"across blocks", changed({4095, 4096, 8191})},
        {"apart", changed({17, 20000, 40000})},
        {"every byte", allChanged},
        {"shorter", ByteArray(like.begin(), like.end() - 1)},
        {"empty", {}},
    };
    const ContentId likeId = ContentIdOf(like);
    for (const auto& c : cases) {
        EXPECT_EQ(ContentIdOf(c.bytes, like, likeId), ContentIdOf(c.bytes)) << c.name;
    }
    // An id that is not the other's is not trusted by size.
    EXPECT_EQ(ContentIdOf(like, like, ContentId{1, likeId.crc}), likeId);
}

TEST(RestorePointIndexTest, RefusesWhatItWouldNotWrite) {
    RestorePointIndex index{QStringLiteral("/x.nes"), {1, 1}, {1, 1}, {}, {}};
    RestorePoint point;
    point.id = 2;
    point.time = QDateTime::fromMSecsSinceEpoch(1, Qt::UTC);
    point.patchBytes = 1;
    index.points = {point, point};
    index.points[1].id = 1;
    const ByteArray good = EncodeRestorePointIndex(index);
    const auto text = [&](const char* s) { return ByteArray(s, s + std::strlen(s)); };
    const struct {
        const char* name;
        ByteArray bytes;
        const char* says;
    } cases[] = {
        {"empty", {}, "its first line"},
        {"foreign", text("PK\x03\x04"), "its first line"},
        {"cut short", ByteArray(good.begin(), good.end() - 20), "cut short"},
        {"one bit changed",
         [&] {
             ByteArray b = good;
             b[40] ^= 4;
             return b;
         }(),
         "damaged"},
        {"huge", ByteArray(static_cast<std::size_t>(kMaxRestorePointIndexBytes) + 1, 'a'),
         "too large"},
    };
    for (const auto& c : cases) {
        const QString message = ErrorOf([&] { DecodeRestorePointIndex(c.bytes, u"i"_qs); });
        EXPECT_TRUE(message.startsWith(u"i is not a restore point index of this Brickyard: "))
            << c.name << ": " << message.toStdString();
        EXPECT_TRUE(message.contains(QLatin1String(c.says)))
            << c.name << ": " << message.toStdString();
    }
}

TEST(AlignedBpsPatchTest, MakesTheTargetAndStaysSmallForFewChanges) {
    ByteArray source(40976);
    for (std::size_t k = 0; k < source.size(); ++k) {
        source[k] = static_cast<std::uint8_t>(k * 7);
    }
    ByteArray target = source;
    target[0] ^= 1;
    target[100] ^= 1;
    target[102] ^= 1;
    target.back() ^= 1;
    const ByteArray patch = CreateAlignedBpsPatch(source, target);
    EXPECT_EQ(ApplyBpsPatch(source, patch), target);
    EXPECT_LT(patch.size(), 50u);
    EXPECT_EQ(ApplyBpsPatch(source, CreateAlignedBpsPatch(source, source)), source);
}

} // namespace
} // namespace brickyard
