// What saving does to what stands at the path: special files are refused and
// left alone; a replaced file keeps its mode, owner and group; a file with
// several names, or one whose folder cannot hold a temporary file, is written
// in place; symbolic links stay; names up to the system's limit save whole.

#include "core/FileIO.h"

#include <functional>
#include <optional>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "core/Error.h"
#include "support/DiskFaults.h"
#include "support/ErrorOf.h"
#include "support/TempDir.h"

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace brickyard {
namespace {

using fixtures::TempDir;

#ifdef Q_OS_UNIX

ByteArray Bytes(std::size_t size, std::uint8_t seed) {
    ByteArray bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>(i * 13 + seed);
    }
    return bytes;
}

using fixtures::ErrorOf;

struct stat StatusOf(const QString& path, bool followLinks = true) {
    struct stat status {};
    const QByteArray name = QFile::encodeName(path);
    const int result =
        followLinks ? ::stat(name.constData(), &status) : ::lstat(name.constData(), &status);
    EXPECT_EQ(result, 0) << path.toStdString();
    return status;
}

constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;

// ---- Special files -------------------------------------------------------

enum class Special { CharacterDevice, NamedPipe, Socket, LinkToNamedPipe };

void PrintTo(Special special, std::ostream* out) {
    switch (special) {
    case Special::CharacterDevice:
        *out << "CharacterDevice";
        break;
    case Special::NamedPipe:
        *out << "NamedPipe";
        break;
    case Special::Socket:
        *out << "Socket";
        break;
    case Special::LinkToNamedPipe:
        *out << "LinkToNamedPipe";
        break;
    }
}

// Makes the special file; false where this system or user cannot.
bool MakeSpecial(Special special, const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    switch (special) {
    case Special::CharacterDevice:
        // A copy of /dev/null: what a mistyped output could name.
        return ::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    case Special::NamedPipe:
        return ::mkfifo(name.constData(), 0644) == 0;
    case Special::Socket: {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (static_cast<std::size_t>(name.size()) >= sizeof address.sun_path) {
            return false;
        }
        std::copy(name.begin(), name.end(), address.sun_path);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const bool bound =
            fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        return bound;
    }
    case Special::LinkToNamedPipe:
        return MakeSpecial(Special::NamedPipe, path + QStringLiteral(".fifo")) &&
               QFile::link(path + QStringLiteral(".fifo"), path);
    }
    return false;
}

class SpecialTargetTest : public testing::TestWithParam<Special> {};

TEST_P(SpecialTargetTest, IsRefusedAndLeftAlone) {
    const TempDir dir;
    const QString path = dir.filePath(QStringLiteral("node"));
    if (!MakeSpecial(GetParam(), path)) {
        GTEST_SKIP() << "this special file cannot be made here (a device needs root)";
    }
    const struct stat before = StatusOf(path, false);
    const QStringList entries = dir.entries();

    EXPECT_EQ(ErrorOf([&] { WriteWholeFile(path, Bytes(54, 1)); }),
              QStringLiteral("Cannot write file %1: it is not a regular file").arg(path));

    const struct stat after = StatusOf(path, false);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_rdev, before.st_rdev);
    EXPECT_EQ(dir.entries(), entries);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialTargetTest,
                         testing::Values(Special::CharacterDevice, Special::NamedPipe,
                                         Special::Socket, Special::LinkToNamedPipe),
                         [](const testing::TestParamInfo<Special>& kind) {
                             return testing::PrintToString(kind.param);
                         });

// ---- Mode, owner and group -----------------------------------------------

struct Attributes {
    const char* name;
    uid_t owner;
    gid_t group;
    mode_t mode;
};

void PrintTo(const Attributes& attributes, std::ostream* out) {
    *out << attributes.name;
}

class KeptAttributesTest : public testing::TestWithParam<Attributes> {};

TEST_P(KeptAttributesTest, ReplacedFileKeepsModeOwnerAndGroup) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can give a file to another owner";
    }
    const Attributes& a = GetParam();
    const TempDir dir;
    const QString path = dir.writeFile(QStringLiteral("game.nes"), Bytes(100, 1));
    const QByteArray name = QFile::encodeName(path);
    ASSERT_EQ(::chown(name.constData(), a.owner, a.group), 0);
    ASSERT_EQ(::chmod(name.constData(), a.mode), 0);
    const struct stat before = StatusOf(path);

    const ByteArray bytes = Bytes(300, 2);
    WriteWholeFile(path, bytes);

    const struct stat after = StatusOf(path);
    EXPECT_EQ(after.st_uid, a.owner);
    EXPECT_EQ(after.st_gid, a.group);
    EXPECT_EQ(after.st_mode & 07777, a.mode);
    // Root may give the new file all of it, so it was replaced, not written over.
    EXPECT_NE(after.st_ino, before.st_ino);
    EXPECT_EQ(ReadWholeFile(path), bytes);
    EXPECT_EQ(dir.entries(), QStringList{QStringLiteral("game.nes")});
}

INSTANTIATE_TEST_SUITE_P(Files, KeptAttributesTest,
                         testing::Values(Attributes{"OwnedByNobody", kNobody, kNogroup, 0644},
                                         Attributes{"SetGroupId2644", 0, kNogroup, 02644},
                                         Attributes{"ReadOnly0444", kNobody, kNogroup, 0444},
                                         Attributes{"SetUserIdAndSticky5755", kNobody, 0, 05755},
                                         Attributes{"Private0600", kNobody, kNogroup, 0600}),
                         [](const testing::TestParamInfo<Attributes>& file) {
                             return std::string(file.param.name);
                         });

TEST(WriteWholeFileTest, NewFileTakesTheModeTheUmaskAllows) {
    const TempDir dir;
    const mode_t old = ::umask(022);
    const QString path = dir.filePath(QStringLiteral("new.wcd"));
    WriteWholeFile(path, Bytes(54, 3));
    ::umask(027);
    const QString other = dir.filePath(QStringLiteral("other.wcd"));
    WriteWholeFile(other, Bytes(54, 3));
    ::umask(old);
    EXPECT_EQ(StatusOf(path).st_mode & 07777, 0644u);
    EXPECT_EQ(StatusOf(other).st_mode & 07777, 0640u);
}

// ---- Written in place --------------------------------------------------

TEST(WriteWholeFileTest, HardLinkedFileIsWrittenInPlace) {
    const TempDir dir;
    const QString path = dir.writeFile(QStringLiteral("game.nes"), Bytes(100, 1));
    const QString second = dir.filePath(QStringLiteral("backup.nes"));
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(second).constData()),
              0);
    const ino_t inode = StatusOf(path).st_ino;
    // Longer, then shorter: the tail of the longer must go.
    for (const std::size_t size : {std::size_t{4000}, std::size_t{10}}) {
        SCOPED_TRACE(size);
        const ByteArray bytes = Bytes(size, static_cast<std::uint8_t>(size));
        const FileStamp stamp = WriteWholeFile(path, bytes);
        EXPECT_EQ(StatusOf(path).st_ino, inode);
        EXPECT_EQ(StatusOf(path).st_nlink, 2u);
        EXPECT_EQ(ReadWholeFile(second), bytes);
        EXPECT_EQ(StampOf(second), stamp);
    }
    EXPECT_EQ(dir.entries(),
              (QStringList{QStringLiteral("backup.nes"), QStringLiteral("game.nes")}));
}

TEST(WriteWholeFileTest, FileInAFolderThatCannotHoldATemporaryFileIsWrittenInPlace) {
    const TempDir dir;
    const QString path = dir.writeFile(QStringLiteral("roms/game.nes"), Bytes(100, 1));
    const QString folder = dir.filePath(QStringLiteral("roms"));
    const ino_t inode = StatusOf(path).st_ino;
    const QString absent = dir.filePath(QStringLiteral("roms/new.nes"));
    const ByteArray bytes = Bytes(2000, 5);
    QString missingError;
    {
        const fixtures::ImmutableFlag readOnlyFolder(folder);
        if (!readOnlyFolder.isSet()) {
            GTEST_SKIP() << "the immutable attribute cannot be set here";
        }
        WriteWholeFile(path, bytes);
        missingError = ErrorOf([&] { WriteWholeFile(absent, bytes); });
    }
    EXPECT_EQ(ReadWholeFile(path), bytes);
    EXPECT_EQ(StatusOf(path).st_ino, inode);
    EXPECT_EQ(missingError, QStringLiteral("Cannot create file ") + absent);
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("game.nes")});
}

// ---- Links and names -----------------------------------------------------

TEST(WriteWholeFileTest, SymbolicLinkStaysAndItsTargetIsWritten) {
    const TempDir dir;
    const QString target = dir.writeFile(QStringLiteral("real/game.nes"), Bytes(100, 1));
    const QString link = dir.filePath(QStringLiteral("game.nes"));
    ASSERT_TRUE(QFile::link(target, link));
    const QString dangling = dir.filePath(QStringLiteral("later.nes"));
    const QString laterTarget = dir.filePath(QStringLiteral("real/later.nes"));
    ASSERT_TRUE(QFile::link(laterTarget, dangling));

    const ByteArray bytes = Bytes(500, 7);
    WriteWholeFile(link, bytes);
    WriteWholeFile(dangling, bytes);

    EXPECT_TRUE(S_ISLNK(StatusOf(link, false).st_mode));
    EXPECT_TRUE(S_ISLNK(StatusOf(dangling, false).st_mode));
    EXPECT_EQ(ReadWholeFile(target), bytes);
    EXPECT_EQ(ReadWholeFile(laterTarget), bytes);
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("real"))).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("game.nes"), QStringLiteral("later.nes")}));
}

TEST(WriteWholeFileTest, NamesUpToTheSystemLimitSaveWhole) {
    const struct {
        const char* name;
        int length; // bytes of the file name
        bool exists;
        bool saves;
    } cases[] = {
        {"250 bytes, existing", 250, true, true},
        {"255 bytes, existing", 255, true, true},
        {"255 bytes, new", 255, false, true},
        {"256 bytes, new", 256, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TempDir dir;
        const QString name = QString(c.length - 4, u'x') + QStringLiteral(".nes");
        const QString path = dir.filePath(name);
        if (c.exists) {
            dir.writeFile(name, Bytes(10, 1));
        }
        const ByteArray bytes = Bytes(40976, 9);
        const QString error = ErrorOf([&] { WriteWholeFile(path, bytes); });
        if (c.saves) {
            EXPECT_EQ(error, QStringLiteral("no error"));
            EXPECT_EQ(ReadWholeFile(path), bytes);
            EXPECT_EQ(dir.entries(), QStringList{name});
        } else {
            EXPECT_EQ(error, QStringLiteral("Cannot write file %1: %2")
                                 .arg(path, qt_error_string(ENAMETOOLONG)));
            EXPECT_EQ(dir.entries(), QStringList{});
        }
    }
}

#endif

} // namespace
} // namespace brickyard
