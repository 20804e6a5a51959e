// Restore points: every write recorded, every earlier image given back byte
// for byte, damaged files costing only the points that need them.

#include <cstring>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QUndoStack>

#include "core/Error.h"
#include "core/Text.h"
#include "core/document/RomDocument.h"
#include "core/files/FileIO.h"
#include "core/history/RestorePointStore.h"
#include "core/patch/BpsPatch.h"
#include "support/ChildProcess.h"
#include "support/DiskFaults.h"
#include "support/ErrorOf.h"
#include "support/RomBuilder.h"
#include "support/TempDir.h"

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace brickyard {
namespace {

using fixtures::ErrorOf;
using fixtures::RomBuilder;
using fixtures::TempDir;

// Gives each test a temporary folder of its own with a game image in images/ and a store under
// user/. Tests make a write, often damage or replace files between two calls, and then ask a new
// store what it can give back. They keep the images in a vector, oldest first, while bytesBefore
// counts from the newest point, so the image before point n of N is images[N - n].
class RestorePointTest : public testing::Test {
protected:
    // Uses both dir_ and rom_, which are ready here only because they are declared before
    // imagePath_.
    RestorePointTest() : imagePath_(dir_.writeFile("images/level.nes", rom_.bytes())) {}

    // Makes a new store for each call, so a test may change the store's files between two calls
    // without having an object to refresh.
    RestorePointStore store(RestorePointLimits limits = {}) const {
        return RestorePointStore(userData(), imagePath_, limits);
    }
    // The fixture names this folder but does not make it. The first recorded write has to, and
    // TheStoreIsPrivateToItsUser checks the mode it gets.
    QString userData() const { return dir_.filePath(QStringLiteral("user")); }

    // Writes the bytes over the image as the program's writers do: the point
    // first.
    void write(const ByteArray& bytes, RestorePointLimits limits = {}) {
        // The store is handed only the new bytes and takes the old ones from the file, so this
        // must come before the line that overwrites them.
        store(limits).record(bytes, QStringLiteral("save"), &rom_.layout());
        WriteWholeFile(imagePath_, bytes);
    }

    // The image with phase `phase` changed in one cell, distinct for each k.
    ByteArray edited(int phase, int k) const {
        // Starts from what is on disk now, so edits made one after another add up and each image
        // holds those before it.
        ByteArray bytes = ReadWholeFile(imagePath_);
        const auto offset =
            static_cast<std::size_t>(rom_.layout().LevelOffsets[static_cast<std::size_t>(phase)]);
        // The remainder picks the cell and the quotient the bits to flip: k = 0 flips the first
        // cell with 1, and k = kLevelBytes flips it with 2. For the small k used here the value is
        // not zero, so the byte does change.
        bytes[offset + static_cast<std::size_t>(k % kLevelBytes)] ^=
            static_cast<std::uint8_t>(1 + k / kLevelBytes);
        return bytes;
    }

    // The image with `count` bytes from `at` replaced by bytes no patch can
    // make smaller.
    ByteArray overwritten(std::size_t at, std::size_t count, std::uint32_t seed) const {
        // Also starts from the file on disk. The caller must keep at + count within the image, as
        // 34000 + 5000 is within 40976.
        ByteArray bytes = ReadWholeFile(imagePath_);
        std::uint32_t state = seed;
        for (std::size_t k = 0; k < count; ++k) {
            // A linear congruential generator that relies on unsigned wrap at 32 bits. The same
            // seed gives the same bytes on each run. The top byte is taken because the low bits of
            // such a generator repeat after short periods.
            state = state * 1664525u + 1013904223u;
            bytes[at + k] = static_cast<std::uint8_t>(state >> 24);
        }
        return bytes;
    }

    // Builds the path only; the file need not exist.
    QString inStore(const QString& name) const { return store().folder() + u'/' + name; }

    // The copy of the image the store keeps, whatever it is named.
    QString baseFile() const {
        // System and Hidden are asked for so that pipes, links leading nowhere and dot files are
        // listed too, not just plain files.
        const QStringList names = QDir(store().folder())
                                      .entryList({QStringLiteral("base*")},
                                                 QDir::AllEntries | QDir::System | QDir::Hidden);
        for (const QString& name : names) {
            // A copy that was set aside keeps its name with .damaged added, so it matches base* as
            // well and must be passed over.
            if (!name.endsWith(QStringLiteral(".damaged"))) {
                return inStore(name);
            }
        }
        // Empty when there is no copy; callers check this before they use the path.
        return {};
    }

    // Keep dir_ and rom_ above imagePath_: members are initialised in the order of declaration,
    // and the image is written from both.
    TempDir dir_;
    // The size of the game's image.
    RomBuilder rom_ = RomBuilder::Standard().resize(40976);
    QString imagePath_;
};

// Needs default limits that leave room for 200 points, or the oldest would be dropped and the
// count below would fail.
TEST_F(RestorePointTest, TwoHundredWritesThenTwoHundredRestoresGiveBackEveryImage) {
    std::vector<ByteArray> images{ReadWholeFile(imagePath_)};
    for (int k = 0; k < 200; ++k) {
        ByteArray next = edited(k % rom_.layout().NumberOfLevels, k);
        // Every tenth write replaces much of the image, as a patch might.
        if (k % 10 == 9) {
            // Covers bytes 4000 to 8999. The value k is different at each fill, so the image
            // always changes and a point is always recorded.
            std::fill(next.begin() + 4000, next.begin() + 9000, static_cast<std::uint8_t>(k));
        }
        write(next);
        images.push_back(next);
    }
    ASSERT_EQ(store().index().points.size(), 200);
    // images holds 201 entries, the last being the one on disk. Point 1 gives images[199], the
    // state before the last write, and point 200 gives images[0].
    for (int n = 1; n <= 200; ++n) {
        ASSERT_EQ(store().bytesBefore(n), images[static_cast<std::size_t>(200 - n)]) << n;
    }
}

TEST_F(RestorePointTest, AOnePhaseEditCostsUnderOneKibibyte) {
    write(edited(2, 5));
    const RestorePointIndex index = store().index();
    ASSERT_EQ(index.points.size(), 1);
    const RestorePoint& point = index.points.first();
    // Phases are counted from zero here; PhaseListText is what shows them counted from one.
    EXPECT_EQ(point.phases, QList<int>{2});
    EXPECT_EQ(point.what, u"save");
    const QString patch = store().folder() + QStringLiteral("/%1.bps").arg(point.id);
    // The point's share of the index is estimated, not measured. With "save" it comes to 124
    // bytes, which leaves the patch fewer than 900.
    const qint64 indexLine = 120 + point.what.size();
    EXPECT_LT(QFileInfo(patch).size() + indexLine, 1024);
}

TEST_F(RestorePointTest, ImagesOfOneNameInDifferentFoldersKeepTheirOwnPoints) {
    // Same file name and same bytes as the fixture's image, so only the path can tell the two
    // apart.
    const QString other = dir_.writeFile("other/level.nes", rom_.bytes());
    write(edited(0, 1));
    EXPECT_NE(RestorePointStore::FolderFor(userData(), other), store().folder());
    const RestorePointStore otherStore(userData(), other);
    // Reading a store in which nothing was recorded gives an empty index, not an error.
    EXPECT_TRUE(otherStore.index().points.isEmpty());
}

TEST_F(RestorePointTest, TheNewestPointsAreKeptWithinTheLimits) {
    const ByteArray original = ReadWholeFile(imagePath_);
    for (int k = 0; k < 5; ++k) {
        // The limits are a number of points and a number of bytes. Here only the first can bite,
        // as five small patches are far below 64 MiB.
        write(edited(1, k), {3, 64 * kMebibyte});
    }
    ASSERT_EQ(store().index().points.size(), 3);
    // The patch files of dropped points must go too, not only their entries in the index.
    EXPECT_EQ(QDir(store().folder()).entryList({QStringLiteral("*.bps")}).size(), 3);
    // A limit in bytes below one point keeps the newest alone.
    write(edited(1, 9), {200, 1});
    // One byte is less than any patch takes, yet the point just recorded stays, so a save can
    // always be taken back.
    EXPECT_EQ(store().index().points.size(), 1);
    // Shows that it is the newest point that was kept: the oldest would have given the original.
    EXPECT_NE(store().bytesBefore(1), original);
}

TEST_F(RestorePointTest, ADamagedOrMissingPointCostsOnlyThePointsThatNeedIt) {
    std::vector<ByteArray> images{ReadWholeFile(imagePath_)};
    for (int k = 0; k < 4; ++k) {
        images.push_back(edited(k % 3, k));
        write(images.back());
    }
    // The points are listed newest first, so points[2] is the one that bytesBefore calls 3.
    const RestorePointIndex index = store().index();
    // Point 3 (the second oldest) damaged.
    const QString third = store().folder() + QStringLiteral("/%1.bps").arg(index.points[2].id);
    ByteArray damaged = ReadWholeFile(third);
    // Flipping all bits of a byte is sure to change it, whatever it held.
    damaged[6] ^= 0xFF;
    WriteWholeFile(third, damaged);
    // Older images are worked out from newer ones, patch by patch. Points 1 and 2 are reached
    // before the damaged patch, while 3 needs it and 4 builds on 3.
    EXPECT_EQ(store().bytesBefore(1), images[3]);
    EXPECT_EQ(store().bytesBefore(2), images[2]);
    for (int n : {3, 4}) {
        EXPECT_TRUE(ErrorOf([&] {
                        store().bytesBefore(n);
                    }).startsWith(QStringLiteral("Restore point %1 of ").arg(n)))
            << n;
    }
    QFile::remove(third);
    // Asking for point 4 reports the missing file of point 3, because the way to 4 leads through
    // it.
    EXPECT_TRUE(ErrorOf([&] { store().bytesBefore(4); }).contains(u"is missing"));
    EXPECT_EQ(store().bytesBefore(2), images[2]);
}

TEST_F(RestorePointTest, AWriteByAnotherProgramBetweenPointsKeepsTheChain) {
    const ByteArray original = ReadWholeFile(imagePath_);
    // The vector-free form of the same bookkeeping: first holds what our write left, and outside
    // is built on top of it by the other program.
    const ByteArray first = edited(0, 3);
    write(first);
    // Another program writes without a point, then ours writes again.
    const ByteArray outside = edited(1, 7);
    WriteWholeFile(imagePath_, outside);
    write(edited(2, 2));
    // The point holds what was really on disk before our second write, not what our first write
    // had left there.
    EXPECT_EQ(store().bytesBefore(1), outside);
    // The older point was recorded when first followed it. It must now be reached from outside,
    // although no point was made for that step.
    EXPECT_EQ(store().bytesBefore(2), original);
    // Restored while the other program's version is on disk again: the copy
    // of what Brickyard wrote starts the chain.
    WriteWholeFile(imagePath_, original);
    EXPECT_EQ(store().bytesBefore(1), outside);
}

TEST_F(RestorePointTest, AWriteOfTheSameBytesOrANewFileRecordsNothing) {
    write(ReadWholeFile(imagePath_));
    // A point that gives back the current image would be of no use and would take the place of a
    // real one within the limits.
    EXPECT_TRUE(store().index().points.isEmpty());
    const QString fresh = dir_.filePath(QStringLiteral("images/new.nes"));
    // There is no file at this path yet, hence nothing to go back to. No layout is passed either,
    // and not even the folder may appear.
    RestorePointStore(userData(), fresh).record(rom_.bytes(), QStringLiteral("save"), nullptr);
    EXPECT_FALSE(QFileInfo::exists(RestorePointStore::FolderFor(userData(), fresh)));
}

TEST_F(RestorePointTest, ADamagedIndexIsRefusedAndSetAsideByTheNextWrite) {
    write(edited(0, 1));
    // Taken before the next write, since a write stores its index under a new name and indexPath
    // would then lead elsewhere.
    const QString index = store().indexPath();
    ByteArray bytes = ReadWholeFile(index);
    bytes[30] ^= 0x01;
    WriteWholeFile(index, bytes);
    // One changed bit makes the whole index refused; no part of it is used.
    EXPECT_TRUE(ErrorOf([&] { store().index(); }).contains(u"is not a restore point index"));
    write(edited(1, 1));
    EXPECT_TRUE(QFileInfo::exists(index + QStringLiteral(".damaged")));
    // The new index starts afresh with the write just made. The point listed in the damaged one is
    // no longer offered.
    EXPECT_EQ(store().index().points.size(), 1);
}

TEST_F(RestorePointTest, AnIndexOfAnotherImageIsRefused) {
    write(edited(0, 1));
    const QString other = dir_.writeFile("other/level.nes", rom_.bytes());
    // Nothing was recorded for this image, so its folder has to be made by hand before the index
    // can be put there.
    const QString otherFolder = RestorePointStore::FolderFor(userData(), other);
    QDir().mkpath(otherFolder);
    // The name is that of an index after a first write, so the other store takes the file for its
    // own and must notice the image path inside it.
    QFile::copy(store().indexPath(), otherFolder + QStringLiteral("/index-1"));
    EXPECT_TRUE(ErrorOf([&] {
                    RestorePointStore(userData(), other).index();
                }).contains(QStringLiteral("belong to %1").arg(DisplayPath(imagePath_))));
}

#ifdef Q_OS_UNIX
TEST_F(RestorePointTest, AFullDiskWhileRecordingFailsTheSaveAndLeavesTheImage) {
    RomDocument document;
    // Empty braces leave the limits at their defaults.
    document.setRestorePointSettings({userData(), {}});
    const QString description = dir_.writeText("level.ini", rom_.descriptionText());
    document.open(imagePath_, description, LoadDefaultPalette());
    document.paintCells({QPoint(3, 3)}, 5);
    const ByteArray before = ReadWholeFile(imagePath_);
    QString message;
    {
        // The cap of 1000 bytes is far below the 40976 of the image, so the copy the store keeps
        // cannot be written. The block ends the cap before the checks that follow.
        const fixtures::FileSizeCap cap(1000);
        message = ErrorOf([&] { document.save(); });
    }
    EXPECT_TRUE(message.startsWith(
        QStringLiteral("Cannot record a restore point for %1: ").arg(DisplayPath(imagePath_))))
        << message.toStdString();
    // Recording comes before the image is written, so a failure there stops the save with the file
    // untouched.
    EXPECT_EQ(ReadWholeFile(imagePath_), before);
    // The edit still counts as unsaved, so the user can save again once there is room.
    EXPECT_TRUE(document.isModified());
}
#endif

#ifdef Q_OS_UNIX
// A kill -9 at the write that would take a file past the cap.
void KillAtTheCap(int) {
    ::raise(SIGKILL);
}

TEST_F(RestorePointTest, AFailedOrKilledSaveLeavesTheHistoryAsItWas) {
    // Writes that move the image away from the kept copy by 3000 bytes each:
    // the third leaves a patch of about 6 KiB to it in the index (8 KiB as
    // text), and 5000 more bytes call for a new copy (40 KiB). The caps
    // below fall between those sizes.
    std::vector<ByteArray> images{ReadWholeFile(imagePath_)};
    for (std::size_t k = 0; k < 3; ++k) {
        // The ranges start at 1000, 12000 and 23000 and do not overlap, so each write adds its
        // 3000 bytes to the distance from the kept copy instead of replacing earlier ones.
        images.push_back(overwritten(1000 + k * 11000, 3000, static_cast<std::uint32_t>(k + 1)));
        write(images.back());
    }
    // Another program writes: the newest point's patch is then made anew.
    const ByteArray outside = edited(3, 9);
    WriteWholeFile(imagePath_, outside);
    // Near the kept copy (a small patch to it) or far enough for a new one.
    const ByteArray near = edited(4, 4);
    // Bytes 34000 to 38999 lie clear of the three ranges above, so this distance comes on top of
    // theirs.
    const ByteArray far = overwritten(34000, 5000, 99);
    // Run after each case. The file on disk is not what our last write left, so these images can
    // be reached only through the kept copy. An ASSERT in here leaves the lambda, not the test.
    const auto historyIsAsItWas = [&] {
        ASSERT_EQ(ReadWholeFile(imagePath_), outside);
        ASSERT_EQ(store().index().points.size(), 3);
        for (int n = 1; n <= 3; ++n) {
            EXPECT_EQ(store().bytesBefore(n), images[static_cast<std::size_t>(3 - n)]) << n;
        }
    };
    // With a cap of 1 the first file written already fails. With 6500 a small patch passes, but
    // the index of about 8 KiB or the new copy of 40 KiB does not.
    const struct {
        const char* name;
        const ByteArray& bytes;
        rlim_t cap;
        bool killed;
    } cases[] = {
        {"near, the first file fails", near, 1, false},
        {"near, killed at the first file", near, 1, true},
        {"near, the index fails", near, 6500, false},
        {"near, killed at the index", near, 6500, true},
        {"far, the new copy fails", far, 6500, false},
        {"far, killed at the new copy", far, 6500, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto record = [&] {
            store().record(c.bytes, QStringLiteral("save"), &rom_.layout());
        };
        if (c.killed) {
            // The signal handler and the limit belong to the process, so a child takes them on and
            // the test program itself stays alive and without a cap.
            const fixtures::ChildEnd end = fixtures::RunInChild([&] {
                // The system sends SIGXFSZ at the write that passes the limit. The handler turns
                // it into SIGKILL, which cannot be caught, so no clean-up code runs.
                std::signal(SIGXFSZ, KillAtTheCap);
                rlimit cap{};
                ::getrlimit(RLIMIT_FSIZE, &cap);
                // Only the soft limit is lowered; the hard one stays as it was read.
                cap.rlim_cur = c.cap;
                ::setrlimit(RLIMIT_FSIZE, &cap);
                record();
                // Reached only if the cap was not hit. The child then ends without a signal and
                // the check on SIGKILL fails.
                return 0;
            });
            EXPECT_EQ(end.signal, SIGKILL);
        } else {
            const fixtures::FileSizeCap cap(c.cap);
            EXPECT_TRUE(ErrorOf(record).startsWith(u"Cannot record a restore point for "));
        }
        // The store is not emptied between cases, so each one also meets whatever the earlier ones
        // left behind.
        historyIsAsItWas();
    }

    // What the killed writers left is no obstacle, nor kept.
    write(far);
    // Four points: the three before and the one for this write. images[3] is not among them, since
    // another program replaced it before any point was made of it.
    ASSERT_EQ(store().index().points.size(), 4);
    EXPECT_EQ(store().bytesBefore(1), outside);
    for (int n = 2; n <= 4; ++n) {
        EXPECT_EQ(store().bytesBefore(n), images[static_cast<std::size_t>(4 - n)]) << n;
    }
    // Puts an old image on disk, so that the next answer has to come from the new copy.
    WriteWholeFile(imagePath_, images[0]);
    EXPECT_EQ(store().bytesBefore(1), outside);
    const QStringList names = QDir(store().folder()).entryList(QDir::Files | QDir::Hidden);
    // Four patches, and besides them the index, the copy of the image and the lock. Leftovers of
    // the failed and killed writers would raise the number.
    EXPECT_EQ(names.size(), 4 + 3) << names.join(u' ').toStdString();
}

// Named pipes and links at the lock, none of which locks anything.
TEST_F(RestorePointTest, ALockThatIsNoRegularFileRefusesTheSave) {
    // Makes the store's folder and a regular lock file, which the first case then replaces.
    write(edited(0, 1));
    const QString lock = inStore(QStringLiteral("lock"));
    const QString victim = dir_.writeText(QStringLiteral("elsewhere/victim"), u"keep"_qs);
    const QString nowhere = dir_.filePath(QStringLiteral("elsewhere/made-by-the-lock"));
    const auto pipe = [&] { return ::mkfifo(QFile::encodeName(lock).constData(), 0600) == 0; };
    const struct {
        const char* name;
        std::function<bool()> plant;
    } cases[] = {
        {"named pipe", pipe},
        {"link leading nowhere", [&] { return QFile::link(nowhere, lock); }},
        {"link to a file", [&] { return QFile::link(victim, lock); }},
        {"folder", [&] { return QDir().mkdir(lock); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the case before planted. QFile::remove takes away a link itself, not its
        // target, and rmdir is there for a folder.
        ASSERT_TRUE(QFile::remove(lock) || QDir().rmdir(lock));
        ASSERT_TRUE(c.plant());
        // Held open for reading, as by a program listening on it: a writer
        // that opened the pipe to write would then not hang but go on
        // without a lock.
        const int listener =
            ::open(QFile::encodeName(lock).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        // Without the listener, a plain open of the pipe for writing would wait for a reader; with
        // it, such an open would succeed and the missing lock would go unnoticed.
        const QString message =
            ErrorOf([&] { store().record(edited(1, 1), QStringLiteral("save"), &rom_.layout()); });
        // The open fails for the link leading nowhere, and then there is nothing to close.
        if (listener >= 0) {
            ::close(listener);
        }
        EXPECT_TRUE(message.contains(DisplayPath(lock) + QStringLiteral(" is not a regular file")))
            << message.toStdString();
        // The index can still be read with an unusable lock in place, and it shows no new point.
        EXPECT_EQ(store().index().points.size(), 1);
        // Opening the link with leave to create would have made this file at its target.
        EXPECT_FALSE(QFileInfo::exists(nowhere));
        EXPECT_EQ(ReadWholeTextFile(victim, kMebibyte).toStdString(), "keep");
    }
}

TEST_F(RestorePointTest, LinksInTheStoreAreNeitherWrittenThroughNorRead) {
    std::vector<ByteArray> images{ReadWholeFile(imagePath_)};
    for (int k = 0; k < 3; ++k) {
        images.push_back(edited(k, 1));
        write(images.back());
    }
    // Links where the next write puts its patch and its index.
    const QString patchVictim = dir_.writeText(QStringLiteral("elsewhere/patch"), u"keep"_qs);
    const QString indexVictim = dir_.writeText(QStringLiteral("elsewhere/index"), u"keep"_qs);
    // After three writes the next patch is 4.bps and the next index is index-4. If that naming
    // changes, these links no longer stand in the way and the test checks nothing.
    ASSERT_TRUE(QFile::link(patchVictim, inStore(QStringLiteral("4.bps"))));
    ASSERT_TRUE(QFile::link(indexVictim, inStore(QStringLiteral("index-4"))));
    images.push_back(edited(3, 1));
    write(images.back());
    EXPECT_EQ(ReadWholeTextFile(patchVictim, kMebibyte).toStdString(), "keep");
    EXPECT_EQ(ReadWholeTextFile(indexVictim, kMebibyte).toStdString(), "keep");
    // The planted links do not stop the save: the point is recorded and can be read back.
    ASSERT_EQ(store().index().points.size(), 4);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(store().bytesBefore(n), images[static_cast<std::size_t>(4 - n)]) << n;
    }

    // A point's patch, and then the index, moved away and linked to.
    const auto moveAway = [&](const QString& name) {
        // The file behind the link still holds the right bytes, so if it is refused, that is for
        // being a link and not for its content.
        const QString away = dir_.filePath(QStringLiteral("elsewhere/") + name);
        return QFile::rename(inStore(name), away) && QFile::link(away, inStore(name));
    };
    const qint64 second = store().index().points[1].id;
    ASSERT_TRUE(moveAway(QStringLiteral("%1.bps").arg(second)));
    // Point 1 does not need the patch that was moved away; point 2 does.
    EXPECT_EQ(store().bytesBefore(1), images[3]);
    EXPECT_TRUE(
        ErrorOf([&] { store().bytesBefore(2); }).startsWith(QStringLiteral("Restore point 2 of ")));
    ASSERT_TRUE(moveAway(QFileInfo(store().indexPath()).fileName()));
    // An index that is a link counts as no index at all: no points and no error, unlike a damaged
    // one.
    EXPECT_TRUE(store().index().points.isEmpty());

    // The image's folder itself moved away and linked to.
    const QString away = dir_.filePath(QStringLiteral("elsewhere/folder"));
    ASSERT_TRUE(QDir().rename(store().folder(), away) && QFile::link(away, store().folder()));
    // Listed before the attempts, so that the same list afterwards shows nothing was added behind
    // the link.
    const QStringList before = QDir(away).entryList(QDir::AllEntries | QDir::System);
    const QString notAFolder = DisplayPath(store().folder()) + QStringLiteral(" is not a folder");
    EXPECT_TRUE(ErrorOf([&] { write(edited(4, 1)); }).endsWith(notAFolder));
    EXPECT_TRUE(ErrorOf([&] { store().index(); }).endsWith(notAFolder));
    EXPECT_EQ(QDir(away).entryList(QDir::AllEntries | QDir::System), before);
}

TEST_F(RestorePointTest, TheStoreIsPrivateToItsUser) {
    // With this usual mask, files made without care would be readable by others, whatever mask the
    // tests were started with. The mask holds for the whole process, so it is put back further
    // down.
    const mode_t oldMask = ::umask(022);
    const QString all = userData() + QStringLiteral("/RestorePoints");
    const auto expectPrivate = [&] {
        struct stat status {};
        // lstat looks at the entry itself, so a link in its place would not pass for its target.
        ASSERT_EQ(::lstat(QFile::encodeName(all).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0700u);
        ASSERT_EQ(::lstat(QFile::encodeName(store().folder()).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0700u);
        for (const QString& name : QDir(store().folder())
                                       .entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                                  QDir::NoDotAndDotDot)) {
            ASSERT_EQ(::lstat(QFile::encodeName(inStore(name)).constData(), &status), 0);
            // Pipes, links and folders are listed as well, so that a stray one fails here.
            EXPECT_TRUE(S_ISREG(status.st_mode)) << name.toStdString();
            EXPECT_EQ(status.st_mode & 07777, 0600u) << name.toStdString();
        }
    };
    write(overwritten(1000, 20000, 1));
    expectPrivate();
    // So is the user data folder the store made.
    struct stat made {};
    ASSERT_EQ(::lstat(QFile::encodeName(userData()).constData(), &made), 0);
    EXPECT_EQ(made.st_mode & 07777, 0700u);
    // As an earlier version left them.
    ::chmod(QFile::encodeName(all).constData(), 0755);
    ::chmod(QFile::encodeName(store().folder()).constData(), 0755);
    // Another seed gives other bytes; the same bytes would record nothing. This write must also
    // narrow the folders that already exist, not just make new ones private.
    write(overwritten(1000, 20000, 2));
    ::umask(oldMask);
    expectPrivate();
}

TEST_F(RestorePointTest, ADamagedCopyOfTheImageIsSetAsideAndTheSaveGoesOn) {
    const ByteArray original = ReadWholeFile(imagePath_);
    const auto pipe = [](const QString& path) {
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    };
    const auto folder = [](const QString& path) {
        // The folder is not empty, so it cannot be removed or replaced as simply as a file.
        return QDir().mkpath(path + QStringLiteral("/inside"));
    };
    const auto linkToCopy = [&](const QString& path) {
        const QString copy = dir_.filePath(QStringLiteral("elsewhere/base"));
        // QFile::copy does not overwrite, so a copy left over from before would make it fail.
        QFile::remove(copy);
        QDir().mkpath(dir_.filePath(QStringLiteral("elsewhere")));
        return QFile::copy(path, copy) && QFile::remove(path) && QFile::link(copy, path);
    };
    const auto otherBytes = [&](const QString& path) {
        ByteArray bytes = ReadWholeFile(path);
        // The size stays the same, so only a check of the content can find this.
        bytes[5000] ^= 0x40;
        QFile file(path);
        return file.open(QIODevice::WriteOnly) &&
               file.write(reinterpret_cast<const char*>(bytes.data()),
                          static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
    };
    const struct {
        const char* name;
        // Puts the damage in place of the file.
        std::function<bool(const QString&)> damage;
        // A folder or a pipe needs the name to be free, while the other two read the file first
        // and so must find it in place.
        bool removeFirst;
    } cases[] = {
        {"folder", folder, true},
        {"named pipe", pipe, true},
        {"link to a copy", linkToCopy, false},
        {"other bytes of its size", otherBytes, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case without a store, so that the damage done by one does not reach the
        // next.
        QDir(userData()).removeRecursively();
        WriteWholeFile(imagePath_, original);
        std::vector<ByteArray> images{original};
        for (int k = 0; k < 2; ++k) {
            images.push_back(edited(k, 2));
            write(images.back());
        }
        const QString base = baseFile();
        ASSERT_FALSE(base.isEmpty());
        ASSERT_TRUE(!c.removeFirst || QFile::remove(base));
        ASSERT_TRUE(c.damage(base));

        images.push_back(edited(2, 2));
        // "no error" is what ErrorOf gives when nothing was thrown. Damage to the copy must not
        // keep the user from saving.
        EXPECT_EQ(ErrorOf([&] { write(images.back()); }).toStdString(), "no error");
        // exists follows a link to its target, so a link that was set aside is asked about by
        // itself.
        EXPECT_TRUE(QFileInfo(base + QStringLiteral(".damaged")).isSymLink() ||
                    QFileInfo::exists(base + QStringLiteral(".damaged")));
        // Another program writes: the chain starts from the new copy.
        WriteWholeFile(imagePath_, original);
        ASSERT_EQ(store().index().points.size(), 3);
        // The disk holds the original again, so these three answers depend on the copy made by the
        // last write.
        for (int n = 1; n <= 3; ++n) {
            EXPECT_EQ(store().bytesBefore(n), images[static_cast<std::size_t>(3 - n)]) << n;
        }
    }
}
#endif

TEST_F(RestorePointTest, AStoreOfAnEarlierVersionIsReadAndCarriedOn) {
    std::vector<ByteArray> images{ReadWholeFile(imagePath_)};
    for (int k = 0; k < 2; ++k) {
        images.push_back(edited(k, 3));
        write(images.back());
    }
    // Earlier versions named the copy of the image "base".
    const QString legacy = inStore(QStringLiteral("base"));
    // Puts the store into the older form by renaming the copy alone; the index stays as it is.
    ASSERT_TRUE(QFile::rename(baseFile(), legacy));
    images.push_back(edited(2, 3));
    // Written without a point, as by another program, so the next answer must come from the copy
    // under its old name.
    WriteWholeFile(imagePath_, images.back());
    EXPECT_EQ(store().bytesBefore(1), images[1]);
    // A write near the copy keeps it; one far from it makes a new one.
    images.push_back(edited(3, 3));
    write(images.back());
    EXPECT_TRUE(QFileInfo::exists(legacy));
    images.push_back(overwritten(1000, 20000, 5));
    write(images.back());
    // Once a new copy is made, the old one must go, or two would claim to be the newest image.
    EXPECT_FALSE(QFileInfo::exists(legacy));
    WriteWholeFile(imagePath_, images[0]);
    // Before the far write, the near one, the one of the other program (no
    // point), and the two first.
    ASSERT_EQ(store().index().points.size(), 4);
    // Places in images, newest point first. Number 2 is left out: it was replaced from outside at
    // 3 before any point could keep it.
    const std::size_t before[] = {4, 3, 1, 0};
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(store().bytesBefore(n), images[before[n - 1]]) << n;
    }
}

TEST_F(RestorePointTest, TheDocumentsSaveRecordsAndReloadIsOneUndoStep) {
    RomDocument document;
    document.setRestorePointSettings({userData(), {}});
    const QString description = dir_.writeText("level.ini", rom_.descriptionText());
    document.open(imagePath_, description, LoadDefaultPalette());
    const ByteArray original = document.bytes();
    // The cell is painted in the phase chosen here, and the point must name that same phase.
    document.jumpTo(2);
    document.paintCells({QPoint(0, 0)}, 7);
    document.save();
    const RestorePointIndex index = store().index();
    ASSERT_EQ(index.points.size(), 1);
    EXPECT_EQ(index.points.first().phases, QList<int>{2});
    EXPECT_EQ(store().bytesBefore(1), original);

    const ByteArray mine = document.bytes();
    // Puts the saved-over bytes back on disk behind the document's back, as restoring a point
    // does.
    WriteWholeFile(imagePath_, original);
    document.reload();
    EXPECT_EQ(document.bytes(), original);
    EXPECT_FALSE(document.isModified());
    EXPECT_FALSE(document.fileChangedOnDisk());
    // One step takes back the whole reload. The document then differs from the file again, so it
    // counts as modified.
    document.undoStack()->undo();
    EXPECT_EQ(document.bytes(), mine);
    EXPECT_TRUE(document.isModified());
}

TEST(RestorePointIndexTest, EncodesAndDecodesEveryField) {
    RestorePointIndex index;
    // A space, a letter outside ASCII and a line break. The index is text made of lines, so a
    // break written as it is would split the path.
    index.imagePath = QStringLiteral("/tmp/a b/ü\nx.nes");
    index.tip = {40976, 0xDEADBEEF};
    RestorePoint point;
    point.id = 7;
    // The time ends in 123 milliseconds, so rounding to seconds would show.
    point.time = QDateTime::fromMSecsSinceEpoch(1700000000123, Qt::UTC);
    point.what = QStringLiteral("apply 100%");
    point.phases = {2, 16};
    // before and source differ in their second value, so mixing them up would be noticed.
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
    // An empty list still gives a visible sign.
    EXPECT_EQ(PhaseListText({}), u"-");
}

TEST(RestorePointIndexTest, TheIdOfAnEditedImageIsTheIdOfItsBytes) {
    ByteArray like(40976);
    for (std::size_t k = 0; k < like.size(); ++k) {
        // Only the low eight bits are kept, which gives bytes that vary along the image.
        like[k] = static_cast<std::uint8_t>(k * 131 / 7);
    }
    const auto changed = [&](std::initializer_list<std::size_t> at) {
        ByteArray bytes = like;
        for (std::size_t k : at) {
            // XOR with a value other than zero always changes the byte.
            bytes[k] ^= 0x5A;
        }
        return bytes;
    };
    ByteArray allChanged = like;
    for (std::uint8_t& byte : allChanged) {
        byte = static_cast<std::uint8_t>(~byte);
    }
    // The cases change the ends, both sides of a multiple of 4096, places far apart, all bytes,
    // and the length, down to nothing.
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
        // The short way, from the other image's bytes and id, must agree with the id worked out
        // from the bytes alone.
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
    // The points stand newest first, so their ids must fall: 2, then 1.
    index.points[1].id = 1;
    const ByteArray good = EncodeRestorePointIndex(index);
    // strlen stops at the first NUL, so this suits only texts without one.
    const auto text = [&](const char* s) { return ByteArray(s, s + std::strlen(s)); };
    const struct {
        const char* name;
        ByteArray bytes;
        // Part of the reason given, so that each case shows which check refused it. The huge one
        // has a bad first line too, yet must be refused for its size.
        const char* says;
    } cases[] = {
        {"empty", {}, "its first line"},
        {"foreign", text("PK\x03\x04"), "its first line"},
        {"cut short", ByteArray(good.begin(), good.end() - 20), "cut short"},
        {"one bit changed",
         [&] {
             // Changes a single bit of a valid index, leaving its length and its first line alone.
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
    // Changes the first and the last byte, and two with one unchanged byte between them, where
    // runs of equal and changed bytes are easily miscounted.
    target[0] ^= 1;
    target[100] ^= 1;
    target[102] ^= 1;
    target.back() ^= 1;
    const ByteArray patch = CreateAlignedBpsPatch(source, target);
    EXPECT_EQ(ApplyBpsPatch(source, patch), target);
    // Four changed bytes must not cost a patch that grows with the 40976 bytes of the image.
    EXPECT_LT(patch.size(), 50u);
    // Two equal images still give a patch that can be applied.
    EXPECT_EQ(ApplyBpsPatch(source, CreateAlignedBpsPatch(source, source)), source);
}

} // namespace
} // namespace brickyard
