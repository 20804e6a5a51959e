// File stamps tell a file that changed on disk from one that did not, and
// SameFile tells one file however its path is spelled.

#include "core/files/FileIO.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "support/TempDir.h"

#ifdef Q_OS_UNIX
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace brickyard {
namespace {

using fixtures::TempDir;

ByteArray Bytes(std::size_t size, std::uint8_t value) {
    return ByteArray(size, value);
}

TEST(FileStampTest, StampChangesWithTheFileAndOnlyThen) {
    const TempDir dir;
    const QString path = dir.filePath(QStringLiteral("game.nes"));
    EXPECT_EQ(StampOf(path), std::nullopt);
    EXPECT_EQ(StampOf(QString()), std::nullopt);

    const FileStamp written = WriteWholeFile(path, Bytes(100, 1));
    EXPECT_EQ(StampOf(path), written);
    EXPECT_EQ(written.size, 100);
    // Reading leaves it.
    ReadWholeFile(path);
    EXPECT_EQ(StampOf(path), written);

    // Replaced by another save of the same size: another file.
    const FileStamp again = WriteWholeFile(path, Bytes(100, 2));
    EXPECT_NE(again, written);
    EXPECT_NE(again.inode, written.inode);

    // Written over in place with bytes of another length.
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(50, 'x'));
    }
    const std::optional<FileStamp> overwritten = StampOf(path);
    ASSERT_TRUE(overwritten);
    EXPECT_EQ(overwritten->inode, again.inode);
    EXPECT_EQ(overwritten->size, 50);
    EXPECT_NE(*overwritten, again);

#ifdef Q_OS_UNIX
    // Written over with the same length: only the time tells.
    const timespec times[2] = {{0, UTIME_OMIT}, {1'000'000'000, 123}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    const std::optional<FileStamp> touched = StampOf(path);
    ASSERT_TRUE(touched);
    EXPECT_EQ(touched->modified, qint64{1'000'000'000} * 1'000'000'000 + 123);
    EXPECT_NE(*touched, *overwritten);

    // Written over with the same length, its modification time then set
    // back: the change time, which nobody can set, still tells. The file
    // system takes it from a clock that ticks every few milliseconds: wait
    // for a tick.
    for (timespec now{}; ::clock_gettime(CLOCK_REALTIME_COARSE, &now) == 0 &&
                         qint64{now.tv_sec} * 1'000'000'000 + now.tv_nsec <= touched->changed;) {
        const timespec pause{0, 1'000'000};
        ::nanosleep(&pause, nullptr);
    }
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.write(QByteArray(50, 'y'));
    }
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    const std::optional<FileStamp> disguised = StampOf(path);
    ASSERT_TRUE(disguised);
    EXPECT_EQ(disguised->size, touched->size);
    EXPECT_EQ(disguised->modified, touched->modified);
    EXPECT_NE(*disguised, *touched);
#endif

    QFile::remove(path);
    EXPECT_EQ(StampOf(path), std::nullopt);
}

TEST(FileStampTest, StampOfALinkIsItsTargets) {
    const TempDir dir;
    const QString target = dir.writeFile(QStringLiteral("real.nes"), Bytes(10, 1));
    const QString link = dir.filePath(QStringLiteral("link.nes"));
    ASSERT_TRUE(QFile::link(target, link));
    EXPECT_EQ(StampOf(link), StampOf(target));
    QFile::remove(target);
    EXPECT_EQ(StampOf(link), std::nullopt);
}

TEST(FileStampTest, SameFileHoweverSpelled) {
    const TempDir dir;
    const QString file = dir.writeFile(QStringLiteral("demo.nes"), Bytes(10, 1));
    const QString twin = dir.writeFile(QStringLiteral("twin.nes"), Bytes(10, 1));
    dir.writeFile(QStringLiteral("sub/x"), Bytes(1, 0));
    const QString symlink = dir.filePath(QStringLiteral("symlink.nes"));
    ASSERT_TRUE(QFile::link(file, symlink));
    const QString hardLink = dir.filePath(QStringLiteral("hardlink.nes"));
#ifdef Q_OS_UNIX
    ASSERT_EQ(::link(QFile::encodeName(file).constData(), QFile::encodeName(hardLink).constData()),
              0);
#endif
    const QString missing = dir.filePath(QStringLiteral("missing.nes"));
    const QString relative = QDir::current().relativeFilePath(file);

    const struct {
        const char* name;
        QString a;
        QString b;
        bool same;
    } cases[] = {
        {"the same path", file, file, true},
        {"through ./", file, dir.filePath(QStringLiteral("./demo.nes")), true},
        {"through ..", file, dir.filePath(QStringLiteral("sub/../demo.nes")), true},
        {"relative and absolute", relative, file, true},
        {"symbolic link", symlink, file, true},
#ifdef Q_OS_UNIX
        {"hard link", hardLink, file, true},
#endif
        {"equal bytes in another file", twin, file, false},
        {"a folder and a file in it", dir.path(), file, false},
        {"missing file", missing, file, false},
        {"both missing", missing, missing, false},
        {"empty", QString(), QString(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SameFile(c.a, c.b), c.same);
        EXPECT_EQ(SameFile(c.b, c.a), c.same);
    }
}

} // namespace
} // namespace brickyard
