/*
 * Checks ReadWholeFile and WriteWholeFile against real files in a temporary folder: contents must
 * come back byte for byte, and failures must give a message with the path. Test data comes from
 * Pattern, and ErrorOf turns a thrown error into text. The tests that write also list the folder
 * afterwards, so a leftover temporary file is noticed. On Unix, FileSizeCap makes a write fail
 * part-way to show that the old file survives.
 */
#include "core/files/FileIO.h"

#include <cstdint>
#include <functional>

#include <QFile>
#include <gtest/gtest.h>

#include "core/Error.h"
#include "core/Text.h"
#include "support/ErrorOf.h"
#include "support/TempDir.h"

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

namespace brickyard {
namespace {

using fixtures::TempDir;

// The i / 256 term shifts each block of 256 bytes, so a block that is dropped or repeated shows:
// byte 0 is 3, while byte 256 is 1792 + 1 + 3 = 1796, which is 4 as a byte.
ByteArray Pattern(std::size_t size) {
    ByteArray bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 256 + 3);
    }
    return bytes;
}

using fixtures::ErrorOf;

TEST(RomFileTest, ReadsAnyFileWhole) {
    const TempDir dir;
    // Covers the empty file, very small ones and one of 3 MiB.
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{47},
                                   std::size_t{40976}, std::size_t{3} << 20}) {
        SCOPED_TRACE(size);
        const ByteArray bytes = Pattern(size);
        const QString path = dir.writeFile(QStringLiteral("in.nes"), bytes);
        EXPECT_EQ(ReadWholeFile(path), bytes);
    }
}

TEST(RomFileTest, WriteThenReadIsByteIdentical) {
    const TempDir dir;
    const QString path = dir.filePath(QStringLiteral("out.nes"));
    // Shrinking sizes: each write must drop the longer old contents.
    for (const std::size_t size :
         {std::size_t{40976}, std::size_t{1000}, std::size_t{1}, std::size_t{0}}) {
        SCOPED_TRACE(size);
        const ByteArray bytes = Pattern(size);
        WriteWholeFile(path, bytes);
        EXPECT_EQ(QFile(path).size(), static_cast<qint64>(size));
        EXPECT_EQ(ReadWholeFile(path), bytes);
    }
    EXPECT_EQ(dir.entries(), QStringList{QStringLiteral("out.nes")});
}

TEST(RomFileTest, ReadingMissingFileNamesIt) {
    const TempDir dir;
    const QString path = dir.filePath(QStringLiteral("absent.nes"));
    EXPECT_EQ(ErrorOf([&] { ReadWholeFile(path); }),
              QStringLiteral("Cannot open file ") + DisplayPath(path));
    // An empty path is an ordinary failure too, with nothing after the prefix.
    EXPECT_EQ(ErrorOf([&] { ReadWholeFile(QString()); }), QStringLiteral("Cannot open file "));
}

TEST(RomFileTest, WritingIntoMissingFolderCannotCreate) {
    const TempDir dir;
    const QString path = dir.filePath(QStringLiteral("no such folder/out.nes"));
    EXPECT_EQ(ErrorOf([&] { WriteWholeFile(path, Pattern(16)); }),
              QStringLiteral("Cannot create file ") + DisplayPath(path));
    // The missing folder must not be created on the way to the error.
    EXPECT_TRUE(dir.entries().isEmpty());
}

TEST(RomFileTest, WritingOverFolderLeavesItAlone) {
    const TempDir dir;
    // The slash makes game.nes a folder with one file in it, so the name to write to is already
    // taken by a folder.
    dir.writeFile(QStringLiteral("game.nes/inside"), Pattern(4));
    const QString path = dir.filePath(QStringLiteral("game.nes"));
    EXPECT_THROW(WriteWholeFile(path, Pattern(16)), Error);
    EXPECT_EQ(dir.entries(), QStringList{QStringLiteral("game.nes")});
    EXPECT_EQ(ReadWholeFile(dir.filePath(QStringLiteral("game.nes/inside"))), Pattern(4));
}

#ifdef Q_OS_UNIX
// Caps the size of any file this process writes, so a write fails part-way
// even for root; the signal the kernel sends on the cap is ignored for the
// time.
class FileSizeCap {
public:
    explicit FileSizeCap(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        // By default this signal ends the process. Ignored, it lets the write return an error
        // instead, so it has to be set before the cap applies.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        // Copying the old limits keeps the hard limit, so the destructor can raise the soft one
        // again without special rights.
        rlimit cap = old_;
        cap.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &cap);
    }
    // Lifts the cap before the old handler returns, so the signal cannot strike in between.
    ~FileSizeCap() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    // A copy would restore the limit and the handler a second time, perhaps while another cap is
    // in force.
    FileSizeCap(const FileSizeCap&) = delete;
    FileSizeCap& operator=(const FileSizeCap&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST(RomFileTest, FailedWriteKeepsOldFileAndLeavesNoTemporary) {
    const TempDir dir;
    const ByteArray old = Pattern(100);
    const QString path = dir.writeFile(QStringLiteral("game.nes"), old);
    QString message;
    {
        // The cap holds for the whole process, so the inner block ends it before the checks. 64
        // KiB against a cap of 4096 bytes means the write cannot finish.
        const FileSizeCap cap(4096);
        message = ErrorOf([&] { WriteWholeFile(path, Pattern(64 * 1024)); });
    }
    EXPECT_TRUE(message.startsWith(QStringLiteral("Cannot write file ") + DisplayPath(path)))
        << message.toStdString();
    EXPECT_EQ(ReadWholeFile(path), old);
    EXPECT_EQ(dir.entries(), QStringList{QStringLiteral("game.nes")});
}
#endif

} // namespace
} // namespace brickyard
