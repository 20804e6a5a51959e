// The lock is taken on a regular file only; a path that names anything else
// is not locked, and a named pipe is never opened to wait for a writer.
// (Two writers that wait on each other: CliOutputTest.)

#include "core/files/FileLock.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "support/TempDir.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace brickyard {
namespace {

TEST(FileLockTest, LocksOnlyARegularFile) {
    const fixtures::TempDir dir;
    const QString file = dir.writeText(QStringLiteral("game.nes"), QStringLiteral("bytes"));
    const QString link = dir.filePath(QStringLiteral("link.nes"));
    ASSERT_TRUE(QFile::link(file, link));
    const QString folder = dir.filePath(QStringLiteral("folder"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString pipe = dir.filePath(QStringLiteral("pipe"));
#ifdef Q_OS_UNIX
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
#endif
    const struct {
        const char* name;
        QString path;
        bool locked;
    } cases[] = {
        {"regular file", file, true},
        {"link to a regular file", link, true},
        {"missing file", dir.filePath(QStringLiteral("missing.nes")), false},
        {"folder", folder, false},
#ifdef Q_OS_UNIX
        {"named pipe without a writer", pipe, false},
#endif
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FileLock lock(c.path);
        EXPECT_EQ(lock.isLocked(), c.locked);
    }
}

} // namespace
} // namespace brickyard
