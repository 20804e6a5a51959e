// What saving does to what stands at the path: special files are refused and
// left alone; a replaced file keeps its mode, owner and group; a file with
// several names, or one whose folder cannot hold a temporary file, is written
// in place; symbolic links stay; names up to the system's limit save whole.

#include "core/files/FileIO.h"

#include <functional>
#include <optional>
#include <tuple>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "core/Error.h"
#include "core/files/WriteJournal.h"
#include "core/settings/ProgramFiles.h"
#include "support/ChildProcess.h"
#include "support/DiskFaults.h"
#include "support/ErrorOf.h"
#include "support/TempDir.h"

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/xattr.h>
#include <unistd.h>
#endif

namespace brickyard {
namespace {

using fixtures::TempDir;

#ifdef Q_OS_UNIX

// Byte i is i * 13 + seed, cut to its low eight bits: with seed 1 the bytes start 1, 14, 27, and
// at i = 20 the sum 261 becomes 5. 13 is odd, so the pattern repeats only after 256 bytes, and two
// contents with different seeds differ at every position they share. A mix of old and new bytes
// therefore cannot pass for either.
ByteArray Bytes(std::size_t size, std::uint8_t seed) {
    ByteArray bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>(i * 13 + seed);
    }
    return bytes;
}

using fixtures::ErrorOf;

// With followLinks the status is that of the file a link leads to; without it, that of the link
// itself. A failed call marks the test as failed but does not stop it, since ASSERT macros cannot
// be used in a function that returns a value; the caller then gets the status as zeroed here.
struct stat StatusOf(const QString& path, bool followLinks = true) {
    struct stat status {};
    const QByteArray name = QFile::encodeName(path);
    const int result =
        followLinks ? ::stat(name.constData(), &status) : ::lstat(name.constData(), &status);
    EXPECT_EQ(result, 0) << path.toStdString();
    return status;
}

// Ids other than root's 0, so a file that a save by root hands to root by mistake can be told from
// one that kept its owner and group.
constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;

// ---- Special files -------------------------------------------------------

enum class Special { CharacterDevice, NamedPipe, Socket, LinkToNamedPipe };

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Special. Its text also becomes part of the test names below, so it must be unique for each value
// and hold only letters and digits.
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
        // A pipe nobody reads would block a plain open for writing, so a save that does not look
        // at the file type first would hang here instead of failing.
        return ::mkfifo(name.constData(), 0644) == 0;
    case Special::Socket: {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // sun_path is a small fixed array. A name that fills it is turned away too, because one
        // byte must remain for the ending zero, which the zeroed address already supplies.
        if (static_cast<std::size_t>(name.size()) >= sizeof address.sun_path) {
            return false;
        }
        std::copy(name.begin(), name.end(), address.sun_path);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        // It is bind that makes the node in the file system. The node outlives the descriptor, so
        // the socket can be closed at once and the path still names a socket.
        const bool bound =
            fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        return bound;
    }
    case Special::LinkToNamedPipe:
        // The pipe is made first under a second name, then the link to it: for "node" the pipe is
        // "node.fifo". If the pipe cannot be made, no link is tried.
        return MakeSpecial(Special::NamedPipe, path + QStringLiteral(".fifo")) &&
               QFile::link(path + QStringLiteral(".fifo"), path);
    }
    return false;
}

class SpecialTargetTest : public testing::TestWithParam<Special> {};

// Takes the node's status and the folder's listing, tries to save over the node, and compares both
// afterwards. The listing also shows that the refused save left no temporary file behind.
TEST_P(SpecialTargetTest, IsRefusedAndLeftAlone) {
    const TempDir dir;
    const QString path = dir.filePath(QStringLiteral("node"));
    if (!MakeSpecial(GetParam(), path)) {
        GTEST_SKIP() << "this special file cannot be made here (a device needs root)";
    }
    // The link itself is looked at, not its target: in the LinkToNamedPipe case a save that
    // replaced the link with a regular file would otherwise go unseen.
    const struct stat before = StatusOf(path, false);
    const QStringList entries = dir.entries();

    // The message names the path as the caller gave it, also when that is a link and the pipe lies
    // behind it.
    EXPECT_EQ(ErrorOf([&] { WriteWholeFile(path, Bytes(54, 1)); }),
              QStringLiteral("Cannot write file %1: it is not a regular file").arg(path));

    const struct stat after = StatusOf(path, false);
    EXPECT_EQ(after.st_mode, before.st_mode);
    // The same inode means the node was not swapped for a new one of the same type; st_rdev below
    // does the same for the device number a device node stands for.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_rdev, before.st_rdev);
    EXPECT_EQ(dir.entries(), entries);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialTargetTest,
                         testing::Values(Special::CharacterDevice, Special::NamedPipe,
                                         Special::Socket, Special::LinkToNamedPipe),
                         [](const testing::TestParamInfo<Special>& kind) {
                             // PrintToString goes through PrintTo above, so a case is named, for
                             // example, Kinds/SpecialTargetTest.IsRefusedAndLeftAlone/NamedPipe.
                             return testing::PrintToString(kind.param);
                         });

// ---- Mode, owner and group -----------------------------------------------

struct Attributes {
    // Serves as the test's name too, so it may hold only letters and digits and must differ
    // between cases.
    const char* name;
    uid_t owner;
    gid_t group;
    // All twelve permission bits, with set-user-ID, set-group-ID and sticky in the first octal
    // digit.
    mode_t mode;
};

void PrintTo(const Attributes& attributes, std::ostream* out) {
    *out << attributes.name;
}

class KeptAttributesTest : public testing::TestWithParam<Attributes> {};

// Gives a file the case's owner, group and mode, saves other bytes over it and expects all three
// on the new file. A changed inode proves the replacement, without which the attributes would have
// been kept for free.
TEST_P(KeptAttributesTest, ReplacedFileKeepsModeOwnerAndGroup) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can give a file to another owner";
    }
    const Attributes& a = GetParam();
    const TempDir dir;
    const QString path = dir.writeFile(QStringLiteral("game.nes"), Bytes(100, 1));
    const QByteArray name = QFile::encodeName(path);
    // The owner goes first: chown can clear the set-user-ID and set-group-ID bits, so a mode such
    // as 05755 set before it might not last.
    ASSERT_EQ(::chown(name.constData(), a.owner, a.group), 0);
    ASSERT_EQ(::chmod(name.constData(), a.mode), 0);
    const struct stat before = StatusOf(path);

    const ByteArray bytes = Bytes(300, 2);
    WriteWholeFile(path, bytes);

    const struct stat after = StatusOf(path);
    EXPECT_EQ(after.st_uid, a.owner);
    EXPECT_EQ(after.st_gid, a.group);
    // st_mode also holds the file type; the mask drops it, so 0100644 compares as 0644.
    EXPECT_EQ(after.st_mode & 07777, a.mode);
    // Root may give the new file all of it, so it was replaced, not written over.
    EXPECT_NE(after.st_ino, before.st_ino);
    EXPECT_EQ(ReadWholeFile(path), bytes);
    EXPECT_EQ(dir.entries(), QStringList{QStringLiteral("game.nes")});
}

// No case has both owner and group 0, so a new file that simply stayed root's fails in each of
// them. The modes add bits that an ordinary new file lacks, or take away ones it has.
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
    // The umask belongs to the whole process, so the old one is kept here and put back once both
    // files are written. New files ask for 0666: a mask of 022 leaves 0644, and 027 leaves 0640.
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
    // Replacing the file would leave the second name on the old bytes. The test therefore reads
    // the result through the second name and checks that inode and link count stay as they were.
    const TempDir dir;
    const QString path = dir.writeFile(QStringLiteral("game.nes"), Bytes(100, 1));
    const QString second = dir.filePath(QStringLiteral("backup.nes"));
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(second).constData()),
              0);
    const ino_t inode = StatusOf(path).st_ino;
    // Longer, then shorter: the tail of the longer must go.
    for (const std::size_t size : {std::size_t{4000}, std::size_t{10}}) {
        SCOPED_TRACE(size);
        // The seed is the size's low byte, 160 for 4000 and 10 for 10, so the second content is no
        // mere beginning of the first and a save that only cut the file would show.
        const ByteArray bytes = Bytes(size, static_cast<std::uint8_t>(size));
        const FileStamp stamp = WriteWholeFile(path, bytes);
        EXPECT_EQ(StatusOf(path).st_ino, inode);
        EXPECT_EQ(StatusOf(path).st_nlink, 2u);
        EXPECT_EQ(ReadWholeFile(second), bytes);
        // Both names share one inode, so the stamp the save returns must equal the one taken
        // through the other name, times included.
        EXPECT_EQ(StampOf(second), stamp);
    }
    EXPECT_EQ(dir.entries(),
              (QStringList{QStringLiteral("backup.nes"), QStringLiteral("game.nes")}));
}

// An immutable folder takes no new, removed or renamed entries, even from root, but files already
// in it can still be written. Saving over game.nes must therefore fall back to writing in place,
// while new.nes has nothing to fall back on and must fail.
TEST(WriteWholeFileTest, FileInAFolderThatCannotHoldATemporaryFileIsWrittenInPlace) {
    const TempDir dir;
    const QString path = dir.writeFile(QStringLiteral("roms/game.nes"), Bytes(100, 1));
    const QString folder = dir.filePath(QStringLiteral("roms"));
    const ino_t inode = StatusOf(path).st_ino;
    const QString absent = dir.filePath(QStringLiteral("roms/new.nes"));
    const ByteArray bytes = Bytes(2000, 5);
    // Declared outside the block so that the error can be checked after the folder's flag object
    // is gone.
    QString missingError;
    {
        // The block bounds this object's life: it ends before the checks below and before the
        // temporary folder is removed.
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
    // Hidden entries are listed as well, so a temporary file with a leading dot would be noticed.
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("game.nes")});
}

// ---- Links and names -----------------------------------------------------

TEST(WriteWholeFileTest, SymbolicLinkStaysAndItsTargetIsWritten) {
    const TempDir dir;
    const QString target = dir.writeFile(QStringLiteral("real/game.nes"), Bytes(100, 1));
    const QString link = dir.filePath(QStringLiteral("game.nes"));
    ASSERT_TRUE(QFile::link(target, link));
    // This link leads to a file that does not exist yet, in a folder that does. Saving through it
    // must make the target and leave the link as it is.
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
    // The temporary file of a save through a link may lie beside the target, so the target's
    // folder is checked for leftovers.
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("real"))).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("game.nes"), QStringLiteral("later.nes")}));
}

TEST(WriteWholeFileTest, NamesUpToTheSystemLimitSaveWhole) {
    const struct {
        const char* name;
        // The usual limit is 255 bytes for one name. A temporary name made by adding a suffix to
        // the file's own would pass it with six more bytes at 250 and with a single one at 255, so
        // these cases fail if the temporary name grows with the file's.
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
        // Four of the bytes are ".nes": a length of 255 gives 251 times x and the ending. The
        // characters are ASCII, so their count equals the encoded bytes.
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
            // The system's own reason has to reach the user, and the folder must stay empty: a
            // name too long may not leave a temporary file behind.
            EXPECT_EQ(error, QStringLiteral("Cannot write file %1: %2")
                                 .arg(path, qt_error_string(ENAMETOOLONG)));
            EXPECT_EQ(dir.entries(), QStringList{});
        }
    }
}

// ---- An ordinary user's save ---------------------------------------------

// The kernel clears the set-user-ID and set-group-ID bits when a process
// without privileges writes a file; root keeps them, so these cases run as
// nobody.
struct OwnModeCase {
    const char* name;
    mode_t mode;
    bool hardLinked; // written in place
};

void PrintTo(const OwnModeCase& c, std::ostream* out) {
    *out << c.name;
}

class OrdinaryUserModeTest : public testing::TestWithParam<OwnModeCase> {};

// Root prepares a file and folder owned by nobody, a child process running as nobody saves, and
// root then checks the result. The save happens in a child so that the test process keeps its own
// identity, environment and journal folders.
TEST_P(OrdinaryUserModeTest, SetIdBitsOfTheUsersOwnFileAreKept) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can run a piece of the test as nobody";
    }
    const OwnModeCase& c = GetParam();
    const TempDir dir;
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    const QString path = dir.writeFile(QStringLiteral("roms/game.nes"), Bytes(100, 1));
    const QString folder = dir.filePath(QStringLiteral("roms"));
    // Nobody must own the folder as well: making a temporary file and renaming it over the old one
    // needs write permission on the folder, not on the file.
    ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), kNobody, kNogroup), 0);
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), kNobody, kNogroup), 0);
    if (c.hardLinked) {
        ASSERT_EQ(::link(QFile::encodeName(path).constData(),
                         QFile::encodeName(folder + QStringLiteral("/backup.nes")).constData()),
                  0);
    }
    // Set after the chown above, which could clear the set-ID bits this test is about.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), c.mode), 0);
    const ino_t inode = StatusOf(path).st_ino;
    const ByteArray bytes = Bytes(300, 2);
    // The journal of a save in place goes to a folder of nobody's own.
    const QByteArray data = QFile::encodeName(dir.filePath(QStringLiteral("data")));
    ASSERT_EQ(::mkdir(data.constData(), 0700), 0);
    ASSERT_EQ(::chown(data.constData(), kNobody, kNogroup), 0);

    const fixtures::ChildEnd end = fixtures::RunInChildAs(kNobody, kNogroup, [&] {
        ::setenv("XDG_DATA_HOME", data.constData(), 1);
        // The journal folders are worked out from the environment, so they have to be set again
        // after XDG_DATA_HOME has changed.
        SetJournalFolders(JournalFoldersFor(QString()));
        WriteWholeFile(path, bytes);
        return 0;
    });

    // The child reaches its return of 0 only after the save came back, so a save that threw is not
    // mistaken for one that changed nothing.
    ASSERT_EQ(end.exitCode, 0);
    EXPECT_EQ(ReadWholeFile(path), bytes);
    const struct stat after = StatusOf(path);
    EXPECT_EQ(after.st_mode & 07777, c.mode);
    EXPECT_EQ(after.st_uid, kNobody);
    EXPECT_EQ(after.st_gid, kNogroup);
    // Checks both ways at once: the inode must stay the same for the hard-linked cases and must
    // change for the others, so no case passes by the wrong route.
    EXPECT_EQ(after.st_ino == inode, c.hardLinked);
}

INSTANTIATE_TEST_SUITE_P(Modes, OrdinaryUserModeTest,
                         testing::Values(OwnModeCase{"SetUserId4755", 04755, false},
                                         OwnModeCase{"SetGroupId2775", 02775, false},
                                         OwnModeCase{"SetUserIdAndGroupId6750", 06750, false},
                                         OwnModeCase{"SetUserId4755InPlace", 04755, true},
                                         OwnModeCase{"SetGroupId2775InPlace", 02775, true}),
                         [](const testing::TestParamInfo<OwnModeCase>& c) {
                             return std::string(c.param.name);
                         });

// ---- Extended attributes ---------------------------------------------------

// An access control list as the kernel stores it in system.posix_acl_access:
// a version, then (tag, permissions, id) entries sorted by tag.
QByteArray AccessControlList(
    std::initializer_list<std::tuple<std::uint16_t, std::uint16_t, std::uint32_t>> entries) {
    QByteArray bytes;
    // Appends the lowest size bytes of value, least significant first, whatever the machine's byte
    // order: put(2, 4) adds 02 00 00 00.
    const auto put = [&bytes](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) {
            bytes.append(static_cast<char>(value >> (8 * i)));
        }
    };
    put(2, 4);
    // An entry takes 2 + 2 + 4 = 8 bytes, so the list of five used below is 4 + 5 * 8 = 44 bytes
    // long. Entries are written in the order given; the caller has to sort them.
    for (const auto& [tag, permissions, id] : entries) {
        put(tag, 2);
        put(permissions, 2);
        put(id, 4);
    }
    return bytes;
}

// Gives the attribute's exact bytes, or "none" when it cannot be read, which includes a value
// longer than the 4096 bytes of room. A lost attribute so shows up as an unequal value in the
// comparison.
QByteArray Attribute(const QString& path, const char* name) {
    QByteArray value(4096, '\0');
    const ssize_t size = ::getxattr(QFile::encodeName(path).constData(), name, value.data(), 4096);
    return size < 0 ? QByteArray("none") : value.left(size);
}

TEST(WriteWholeFileTest, ExtendedAttributesAndTheAccessControlListAreKept) {
    const TempDir dir;
    const QString path = dir.writeFile(QStringLiteral("game.nes"), Bytes(100, 1));
    const QByteArray name = QFile::encodeName(path);
    // The owner reads and writes, nobody too; the owning group only reads,
    // and the mask (which the group bits of the mode show) lets nobody write.
    constexpr std::uint16_t kUserObject = 1, kUser = 2, kGroupObject = 4, kMask = 0x10,
                            kOther = 0x20;
    // Permissions are 4 for read and 2 for write, so 6 is both. Only the kUser entry names
    // someone; the others carry 0xFFFFFFFF, which stands for no id.
    const QByteArray acl = AccessControlList({{kUserObject, 6, 0xFFFFFFFF},
                                              {kUser, 6, kNobody},
                                              {kGroupObject, 4, 0xFFFFFFFF},
                                              {kMask, 6, 0xFFFFFFFF},
                                              {kOther, 0, 0xFFFFFFFF}});
    if (::setxattr(name.constData(), "user.brickyard.note", "kept", 4, 0) != 0 ||
        ::setxattr(name.constData(), "system.posix_acl_access", acl.constData(),
                   static_cast<std::size_t>(acl.size()), 0) != 0) {
        GTEST_SKIP() << "this file system keeps no extended attributes or ACLs: "
                     << qt_error_string(errno).toStdString();
    }
    const struct stat before = StatusOf(path);
    // The digits come from the owner (6), the mask (6) and the others (0), not from the owning
    // group's own 4. A save that carried over just the mode would thus give that group write
    // permission, which the comparison of the whole list below catches.
    ASSERT_EQ(before.st_mode & 07777, 0660u);

    const ByteArray bytes = Bytes(300, 2);
    WriteWholeFile(path, bytes);

    EXPECT_EQ(ReadWholeFile(path), bytes);
    EXPECT_EQ(StatusOf(path).st_mode & 07777, 0660u);
    EXPECT_EQ(Attribute(path, "user.brickyard.note"), QByteArray("kept"));
    EXPECT_EQ(Attribute(path, "system.posix_acl_access"), acl);
    EXPECT_EQ(dir.entries(), QStringList{QStringLiteral("game.nes")});
}

// ---- Links planted while saving ------------------------------------------

// Where the hook plants a link, and what it leads to.
QString gPlantAt;
// The hook's parameters have no room for paths, so the test hands them over through these two
// variables before it sets the hook.
QString gPlantTarget;

// Acts at the moment the temporary file exists but has not yet taken the file's place. Clearing
// gPlantAt makes it plant one link for each time the test sets it, however often the step is
// reported.
void PlantLink(WriteStep step, std::uint64_t) {
    if (step == WriteStep::TemporaryCreated && !gPlantAt.isEmpty()) {
        // The old file has to go first, because QFile::link does not overwrite an existing name.
        QFile::remove(gPlantAt);
        QFile::link(gPlantTarget, gPlantAt);
        gPlantAt.clear();
    }
}

TEST(WriteWholeFileTest, ALinkPlantedAfterTheFileWasReadIsNotFollowed) {
    const TempDir dir;
    const QString victim = dir.writeFile(QStringLiteral("victim"), Bytes(64, 3));
    const QString path = dir.writeFile(QStringLiteral("game.nes"), Bytes(100, 1));
    FileStamp read;
    // Fills the stamp of the file as it was read; handing it to the save below is what lets the
    // save notice that something else now stands at the path.
    ReadWholeFile(path, 1000, &read);
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::link(victim, path));

    EXPECT_EQ(ErrorOf([&] { WriteWholeFile(path, Bytes(300, 2), read); }),
              QStringLiteral("Cannot write file %1: another file has taken its place since it "
                             "was read")
                  .arg(path));
    EXPECT_EQ(ReadWholeFile(victim), Bytes(64, 3));
    EXPECT_TRUE(S_ISLNK(StatusOf(path, false).st_mode));
    // A link the user gave on purpose still means its target.
    FileStamp throughLink;
    // Here the link was already there when the file was read, so the stamp describes the victim
    // itself and still matches when the save follows the link.
    ReadWholeFile(path, 1000, &throughLink);
    WriteWholeFile(path, Bytes(300, 2), throughLink);
    EXPECT_EQ(ReadWholeFile(victim), Bytes(300, 2));
}

// Without a stamp the save goes through and its rename takes the place of the link itself; with
// one, the exchange is noticed and the save refused. Either way the victim keeps its bytes.
TEST(WriteWholeFileTest, ALinkPlantedWhileSavingIsReplacedNotFollowed) {
    for (const bool readFirst : {false, true}) {
        SCOPED_TRACE(readFirst ? "read first" : "not read");
        const TempDir dir;
        const QString victim = dir.writeFile(QStringLiteral("victim"), Bytes(64, 3));
        const QString path = dir.writeFile(QStringLiteral("game.nes"), Bytes(100, 1));
        FileStamp read;
        ReadWholeFile(path, 1000, &read);
        gPlantAt = path;
        gPlantTarget = victim;
        SetWriteStepHook(PlantLink);
        const QString error = ErrorOf([&] {
            readFirst ? WriteWholeFile(path, Bytes(300, 2), read)
                      : WriteWholeFile(path, Bytes(300, 2));
        });
        // The hook is global, so it is taken away before the checks and cannot act in a later
        // save.
        SetWriteStepHook(nullptr);
        EXPECT_EQ(ReadWholeFile(victim), Bytes(64, 3));
        if (readFirst) {
            EXPECT_EQ(error, QStringLiteral("Cannot write file %1: another file has taken its "
                                            "place since it was read")
                                 .arg(path));
        } else {
            EXPECT_EQ(error, QStringLiteral("no error"));
            EXPECT_FALSE(S_ISLNK(StatusOf(path, false).st_mode));
            EXPECT_EQ(ReadWholeFile(path), Bytes(300, 2));
        }
        // Holds for both outcomes, so the refused save must also have removed the temporary file
        // it had already made.
        EXPECT_EQ(dir.entries(),
                  (QStringList{QStringLiteral("game.nes"), QStringLiteral("victim")}));
    }
}

#endif

} // namespace
} // namespace brickyard
