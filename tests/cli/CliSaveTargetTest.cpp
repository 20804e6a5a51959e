// brickyard-cli and what stands at the paths it writes: special files,
// another owner's file, hard links, folders it may not write, long names, its
// own inputs, names that are not UTF-8, huge inputs, and two commands that
// change one image at the same time.

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "core/Text.h"
#include "core/exchange/LevelDataFile.h"
#include "core/files/FileIO.h"
#include "core/files/FileLimits.h"
#include "support/CliRunner.h"
#include "support/RomBuilder.h"
#include "support/TempDir.h"

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

namespace brickyard {
namespace {

#ifdef Q_OS_UNIX

using fixtures::CliProcess;
using fixtures::CliResult;
using fixtures::RomBuilder;
using fixtures::RunCli;
using fixtures::TempDir;
namespace standard = fixtures::standard;

// Runs brickyard-cli on real files in a temporary folder and checks what its writes leave behind.
// CliSaveFixture supplies the image, its description and the arguments of a `lives` command. The
// parameterised image tests arrange an owner, mode or link, take the status, run the command and
// compare the inode and attributes afterwards. The output tests expect a refusal and compare
// folder listings and contents before and after it. The last tests let commands compete for one
// image, or for a file locked by the test itself. Nothing here is compiled outside Unix.
constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;
// The names start a command as this user while the numbers above give files to it, so both must
// mean the same account on the test machine.
const QString kNobodyName = QStringLiteral("nobody");
const QString kNogroupName = QStringLiteral("nogroup");

// Reports a failure without stopping the test, since a function that returns a value cannot use
// ASSERT_EQ. Passing false for followLinks gives the status of a link itself instead of its
// target.
struct stat StatusOf(const QString& path, bool followLinks = true) {
    struct stat status {};
    const QByteArray name = QFile::encodeName(path);
    const int result =
        followLinks ? ::stat(name.constData(), &status) : ::lstat(name.constData(), &status);
    EXPECT_EQ(result, 0) << path.toStdString();
    return status;
}

void Own(const QString& path, uid_t owner, gid_t group, mode_t mode) {
    const QByteArray name = QFile::encodeName(path);
    // The owner is set before the mode because chown may clear the set-user-ID and set-group-ID
    // bits. Both calls need root as the tests use them, and a failed ASSERT_EQ leaves only this
    // function, not the calling test.
    ASSERT_EQ(::chown(name.constData(), owner, group), 0) << path.toStdString();
    ASSERT_EQ(::chmod(name.constData(), mode), 0) << path.toStdString();
}

// Every name in the folder as bytes, hidden ones included: QDir would show
// a name that is not UTF-8 as another one.
std::vector<std::string> RawEntries(const QString& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (dir == nullptr) {
        ADD_FAILURE() << "cannot list " << folder.toStdString();
        return names;
    }
    while (const dirent* entry = ::readdir(dir)) {
        // Copied at once, because the next readdir may overwrite the entry.
        const std::string name = entry->d_name;
        if (name != "." && name != "..") {
            names.push_back(name);
        }
    }
    ::closedir(dir);
    // readdir promises no order, and callers compare a listing taken before a command with one
    // taken after it.
    std::sort(names.begin(), names.end());
    return names;
}

// The standard image and its description in a folder that every user may
// enter, so that a command run as another user can reach them.
class CliSaveFixture {
public:
    // description_ is written into dir_ from the text of rom_, so it must stay declared after
    // both.
    CliSaveFixture()
        : rom_(RomBuilder::Standard()),
          description_(dir_.writeText(QStringLiteral("rom.ini"), rom_.descriptionText())) {
        ::chmod(QFile::encodeName(dir_.path()).constData(), 0755);
    }

    // Writes a fresh copy of the image on each call. The path may lead into a subfolder such as
    // roms/, which keeps the image apart from the description so that the entries beside it can be
    // counted.
    QString writeRom(const QString& relativePath) const {
        return dir_.writeFile(relativePath, rom_.bytes());
    }
    QStringList lives(const QString& rom, int value) const {
        return {QStringLiteral("lives"),         rom,
                QStringLiteral("--set"),         QString::number(value),
                QStringLiteral("--description"), description_};
    }
    // Static so that the plain Expect functions, which have no fixture object, can read the value
    // back from the file.
    static int livesIn(const QString& rom) { return ReadWholeFile(rom)[standard::kStartingLives]; }

    TempDir dir_;
    RomBuilder rom_;
    QString description_;
};

// ---- Saving the image: what stands at its path stays -------------------

struct ImageCase {
    // Also becomes the last part of the test name, so it may hold only letters, digits and
    // underscores and must differ from the other cases.
    const char* name;
    // Makes roms/<name> and the folder as the case needs; returns the path.
    std::function<QString(const CliSaveFixture&, const TempDir&)> make;
    // Applies to the command alone: make and expect run in the test process, which is root by
    // then.
    bool asNobody;
    // What must hold afterwards, given the status of the image before.
    std::function<void(const QString& rom, const struct stat& before, const CliResult&)> expect;
};

// googletest finds this by argument-dependent lookup and shows the name in its messages; without
// it a parameter would be printed as raw bytes.
void PrintTo(const ImageCase& c, std::ostream* out) {
    *out << c.name;
}

class CliImageTargetTest : public CliSaveFixture, public testing::TestWithParam<ImageCase> {};

TEST_P(CliImageTargetTest, LivesSetKeepsWhatStandsAtThePath) {
    const ImageCase& c = GetParam();
    // Checked before make is called, because several cases use Own() and would fail without root.
    if (::geteuid() != 0) {
        GTEST_SKIP() << "giving files to other owners needs root";
    }
    if (c.asNobody && !fixtures::CanRunCliAs()) {
        GTEST_SKIP() << "setpriv is needed to run as nobody";
    }
    const QString rom = c.make(*this, dir_);
    // Taken after make has set owner, mode and links and before the command runs, so any
    // difference seen later comes from the command.
    const struct stat before = StatusOf(rom);
    const QStringList arguments = lives(rom, 9);
    const CliResult result =
        c.asNobody ? fixtures::RunCliAs(kNobodyName, kNogroupName, arguments) : RunCli(arguments);
    c.expect(rom, before, result);
}

// Saved, the file itself kept (same inode), so its owner, mode and other
// names are kept too.
void ExpectSavedInPlace(const QString& rom, const struct stat& before, const CliResult& result) {
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(CliImageTargetTest::livesIn(rom), 9);
    const struct stat after = StatusOf(rom);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(after.st_mode, before.st_mode);
    // The image is the only file in its folder, so a count of 1 means that no temporary or lock
    // file was left beside it.
    EXPECT_EQ(RawEntries(QFileInfo(rom).path()).size(), 1u);
}

// Saved atomically as a new file with the old one's owner, group and mode.
void ExpectReplacedAlike(const QString& rom, const struct stat& before, const CliResult& result) {
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(CliImageTargetTest::livesIn(rom), 9);
    const struct stat after = StatusOf(rom);
    // A new inode shows that the file was replaced rather than overwritten. Owner, group and mode
    // therefore do not carry over by themselves and are compared one by one below.
    EXPECT_NE(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(RawEntries(QFileInfo(rom).path()).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Images, CliImageTargetTest,
    testing::Values(
        ImageCase{"OwnedByNobodySetGroupId",
                  [](const CliSaveFixture& f, const TempDir&) {
                      const QString rom = f.writeRom(QStringLiteral("roms/rom.nes"));
                      // The new file has to get both a foreign owner and the set-group-ID bit,
                      // which st_mode includes in the comparison.
                      Own(rom, kNobody, kNogroup, 02644);
                      return rom;
                  },
                  false, ExpectReplacedAlike},
        ImageCase{"ReadOnly0444",
                  [](const CliSaveFixture& f, const TempDir&) {
                      const QString rom = f.writeRom(QStringLiteral("roms/rom.nes"));
                      // Root may write a file whatever its mode, so the save succeeds, and the
                      // replacement must be read-only again.
                      Own(rom, 0, 0, 0444);
                      return rom;
                  },
                  false, ExpectReplacedAlike},
        ImageCase{"TwoHardLinks",
                  [](const CliSaveFixture& f, const TempDir& dir) {
                      const QString rom = f.writeRom(QStringLiteral("roms/rom.nes"));
                      // The second name lies outside roms/, so the count of one entry in that
                      // folder still holds.
                      const QString other = dir.filePath(QStringLiteral("backup.nes"));
                      ::link(QFile::encodeName(rom).constData(),
                             QFile::encodeName(other).constData());
                      return rom;
                  },
                  false,
                  [](const QString& rom, const struct stat& before, const CliResult& result) {
                      // A replacement would give the image a new inode and leave backup.nes with
                      // the old contents, so this file has to be overwritten in place.
                      ExpectSavedInPlace(rom, before, result);
                      const QString other =
                          QFileInfo(rom).dir().filePath(QStringLiteral("../backup.nes"));
                      EXPECT_EQ(ReadWholeFile(other), ReadWholeFile(rom));
                  }},
        ImageCase{"NameOf250Bytes",
                  [](const CliSaveFixture& f, const TempDir&) {
                      // 246 letters and the 4 of the suffix make 250 bytes. Common file systems
                      // allow 255, so a temporary name made by adding more than 5 bytes to this
                      // one could not be created.
                      return f.writeRom(QStringLiteral("roms/") + QString(246, u'n') +
                                        QStringLiteral(".nes"));
                  },
                  false, ExpectReplacedAlike},
        ImageCase{"WritableFileInAFolderTheUserMayNotWrite",
                  [](const CliSaveFixture& f, const TempDir& dir) {
                      const QString rom = f.writeRom(QStringLiteral("roms/rom.nes"));
                      // In a folder of root with mode 0755 nobody can neither create a file nor
                      // rename one over the image. The image itself belongs to nobody, which
                      // leaves writing into it.
                      Own(dir.filePath(QStringLiteral("roms")), 0, 0, 0755);
                      Own(rom, kNobody, kNogroup, 0644);
                      return rom;
                  },
                  true, ExpectSavedInPlace},
        ImageCase{"OwnerTheUserCannotGiveANewFile",
                  [](const CliSaveFixture& f, const TempDir& dir) {
                      const QString rom = f.writeRom(QStringLiteral("roms/rom.nes"));
                      Own(dir.filePath(QStringLiteral("roms")), kNobody, kNogroup, 0755);
                      // Here nobody could create a new file in the folder but could not give it to
                      // root. Mode 0666 permits writing into the old file, which keeps its owner.
                      Own(rom, 0, 0, 0666);
                      return rom;
                  },
                  true, ExpectSavedInPlace},
        ImageCase{"ReadOnlyFileOfTheUser",
                  [](const CliSaveFixture& f, const TempDir& dir) {
                      const QString rom = f.writeRom(QStringLiteral("roms/rom.nes"));
                      Own(dir.filePath(QStringLiteral("roms")), kNobody, kNogroup, 0755);
                      // The folder would allow a replacement, since renaming needs no write
                      // permission on the file itself. The expected result is a refusal all the
                      // same: the read-only mode counts for a user who is not root.
                      Own(rom, kNobody, kNogroup, 0444);
                      return rom;
                  },
                  true,
                  [](const QString& rom, const struct stat& before, const CliResult& result) {
                      EXPECT_EQ(result.exitCode, 1);
                      // The reason is the system's own text for EACCES. Passing both values to one
                      // arg() call replaces them in a single pass, so a percent sign in the path
                      // cannot be taken for a placeholder.
                      EXPECT_EQ(result.err, QStringLiteral("Cannot write file %1: %2\n")
                                                .arg(rom, qt_error_string(EACCES)));
                      EXPECT_EQ(CliImageTargetTest::livesIn(rom), standard::kStartingLivesValue);
                      // The same inode and a single entry show that the refusal came without
                      // replacing the image or leaving a temporary file.
                      EXPECT_EQ(StatusOf(rom).st_ino, before.st_ino);
                      EXPECT_EQ(RawEntries(QFileInfo(rom).path()).size(), 1u);
                  }}),
    [](const testing::TestParamInfo<ImageCase>& image) { return std::string(image.param.name); });

// ---- Outputs that must not be written ------------------------------------

class CliOutputTest : public CliSaveFixture, public testing::Test {};

TEST_F(CliOutputTest, AnOutputThatIsAnInputIsRefused) {
    const QString rom = writeRom(QStringLiteral("rom.nes"));
    // Palette, save state and patch are filled with a different byte each, so the comparisons
    // after each case would also notice one file written over another.
    ByteArray palette(kPaletteFileBytes, 0x40);
    const QString paletteFile = dir_.writeFile(QStringLiteral("colours.pal"), palette);
    const QString state = dir_.writeFile(QStringLiteral("game.fc0"), ByteArray(1860, 0x21));
    const ByteArray patch(40, 0x50);
    const QString patchFile = dir_.writeFile(QStringLiteral("old.bps"), patch);
    const QString hardLink = dir_.filePath(QStringLiteral("hard.nes"));
    // The hard link, the symbolic link and the path with ./ all reach rom.nes under a different
    // spelling. Comparing path strings would miss them; the command has to recognise the file
    // itself.
    ASSERT_EQ(::link(QFile::encodeName(rom).constData(), QFile::encodeName(hardLink).constData()),
              0);
    const QString symlink = dir_.filePath(QStringLiteral("soft.nes"));
    ASSERT_TRUE(QFile::link(rom, symlink));
    const QString dotted = dir_.path() + QStringLiteral("/./rom.nes");
    const QStringList image = {rom, QStringLiteral("--description"), description_};
    const QStringList exportPhase = QStringList{QStringLiteral("export")} + image +
                                    QStringList{QStringLiteral("--phase"), QStringLiteral("1")};
    // output is the path as given after -o and input the path as given for the file read. For the
    // hard link the message names hard.nes as the output and rom.nes as the input.
    const struct {
        const char* name;
        QStringList arguments;
        QString output;
        QString input;
    } cases[] = {
        {"export over its image", exportPhase + QStringList{"-o", rom}, rom, rom},
        {"export over its image spelled with ./", exportPhase + QStringList{"-o", dotted}, dotted,
         rom},
        {"export over a hard link to its image", exportPhase + QStringList{"-o", hardLink},
         hardLink, rom},
        {"export over a symbolic link to its image", exportPhase + QStringList{"-o", symlink},
         symlink, rom},
        {"export over its description", exportPhase + QStringList{"-o", description_}, description_,
         description_},
        {"render over its image", QStringList{"render"} + image + QStringList{"-o", rom}, rom, rom},
        {"render over its palette",
         QStringList{"render"} + image + QStringList{"--palette", paletteFile, "-o", paletteFile},
         paletteFile, paletteFile},
        {"sheet over its description",
         QStringList{"sheet"} + image + QStringList{"-o", description_}, description_,
         description_},
        {"picker over its image", QStringList{"picker"} + image + QStringList{"-o", symlink},
         symlink, rom},
        {"savestate over its save state",
         {"savestate", state, "--level", "1", "-o", state},
         state,
         state},
        {"overview over its description",
         QStringList{"overview"} + image + QStringList{"-o", description_}, description_,
         description_},
        {"patch over the file it is made from",
         {"patch", patchFile, rom, "-o", patchFile},
         patchFile,
         patchFile},
        {"apply over its patch", {"apply", patchFile, rom, "-o", patchFile}, patchFile, patchFile},
    };
    // Listed after all files and links are made, so an extra entry later on can only come from a
    // command.
    const QStringList entries = dir_.entries();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CliResult result = RunCli(c.arguments);
        // The arguments are well formed, so this is exit code 1 and not the 2 of a usage error.
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.err, QStringLiteral("Cannot write file %1: it is the input file %2\n")
                                  .arg(DisplayPath(c.output), DisplayPath(c.input)));
        // All inputs are compared after each case, not just the one named as output. The cases
        // share these files, so damage done by one would carry over into the next.
        EXPECT_EQ(ReadWholeFile(rom), rom_.bytes());
        EXPECT_EQ(ReadWholeTextFile(description_, kMaxDescriptionBytes), rom_.descriptionText());
        EXPECT_EQ(ReadWholeFile(paletteFile), palette);
        EXPECT_EQ(ReadWholeFile(state), ByteArray(1860, 0x21));
        EXPECT_EQ(ReadWholeFile(patchFile), patch);
        EXPECT_EQ(dir_.entries(), entries);
    }
}

enum class Node { CharacterDevice, NamedPipe };

// The text serves twice: in failure messages, and through PrintToString as the last part of the
// test name. It must therefore stay a valid name without spaces.
void PrintTo(Node node, std::ostream* out) {
    *out << (node == Node::CharacterDevice ? "CharacterDevice" : "NamedPipe");
}

class CliSpecialOutputTest : public CliSaveFixture, public testing::TestWithParam<Node> {};

TEST_P(CliSpecialOutputTest, IsRefusedAndLeftAlone) {
    const QString node = dir_.filePath(QStringLiteral("node"));
    const QByteArray name = QFile::encodeName(node);
    // mknod and mkfifo put the node itself into the test folder, so a command that replaced it
    // would do no harm to the system.
    const int made = GetParam() == Node::CharacterDevice
                         ? ::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3))
                         : ::mkfifo(name.constData(), 0644);
    // Making a device can be forbidden even where the rest of the test would work, so this skips
    // the case instead of failing it.
    if (made != 0) {
        GTEST_SKIP() << "this special file cannot be made here (a device needs root)";
    }
    const QString rom = writeRom(QStringLiteral("rom.nes"));
    const QString state = dir_.writeFile(QStringLiteral("game.fc0"), ByteArray(1860, 0x21));
    const QStringList image = {rom, QStringLiteral("--description"), description_};
    // Three commands that write different kinds of output get the same node. Opening a pipe for
    // writing normally blocks until a reader appears, and there is none here, so the refusal must
    // come before such an open.
    const QStringList commands[] = {
        QStringList{"export"} + image + QStringList{"--phase", "1", "-o", node},
        QStringList{"render"} + image + QStringList{"-o", node},
        {"savestate", state, "--level", "1", "-o", node},
    };
    // lstat looks at the node without following a link, so a link put in its place would show up
    // as a change.
    const struct stat before = StatusOf(node, false);
    const QStringList entries = dir_.entries();
    for (const QStringList& arguments : commands) {
        SCOPED_TRACE(arguments.first().toStdString());
        const CliResult result = RunCli(arguments);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.err,
                  QStringLiteral("Cannot write file %1: it is not a regular file\n").arg(node));
        const struct stat after = StatusOf(node, false);
        // st_mode holds the file type as well as the permissions, so a regular file in place of
        // the node fails here. st_rdev additionally ties a device to its numbers.
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_rdev, before.st_rdev);
        EXPECT_EQ(dir_.entries(), entries);
    }
}

INSTANTIATE_TEST_SUITE_P(Nodes, CliSpecialOutputTest,
                         testing::Values(Node::CharacterDevice, Node::NamedPipe),
                         [](const testing::TestParamInfo<Node>& node) {
                             return testing::PrintToString(node.param);
                         });

// ---- Names as typed ------------------------------------------------------

TEST_F(CliOutputTest, NamesThatAreNotUtf8AreRefusedNotRenamed) {
    const QString rom = writeRom(QStringLiteral("rom.nes"));
    const QByteArray folder = QFile::encodeName(dir_.path());
    // An image whose name is not UTF-8, as another system may have made it.
    const QByteArray oddRom = folder + "/r\xff.nes";
    {
        // Made with the system call because a QString cannot carry the byte 0xFF through
        // unchanged. O_EXCL makes sure that the file is new.
        const int fd = ::open(oddRom.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, rom_.bytes().data(), rom_.bytes().size()),
                  static_cast<ssize_t>(rom_.bytes().size()));
        ::close(fd);
    }
    const QByteArray description = QFile::encodeName(description_);
    const QByteArray romName = QFile::encodeName(rom);
    // The arguments are bytes, since a QString would already have altered the bad names. In the
    // message each bad byte appears as \x and two hex digits, so 0xC0 0xAF reads \xC0\xAF. The
    // literal for that case is split before "etc" because the e would otherwise be read as another
    // hex digit.
    const struct {
        const char* name;
        QByteArrayList arguments;
        QString quoted; // the argument as the message shows it
    } cases[] = {
        {"output",
         {"export", romName, "--description", description, "--phase", "1", "-o",
          folder + "/o\xff.wcd"},
         QString::fromUtf8(folder) + QStringLiteral("/o\\xFF.wcd")},
        {"image",
         {"export", oddRom, "--description", description, "--phase", "1", "-o", folder + "/o.wcd"},
         QString::fromUtf8(folder) + QStringLiteral("/r\\xFF.nes")},
        {"overlong encoding of '/'",
         {"savestate", folder + "/\xc0\xaf" + "etc", "--level", "1", "-o", folder + "/o.wcd"},
         QString::fromUtf8(folder) + QStringLiteral("/\\xC0\\xAFetc")},
    };
    // Listed as bytes, so that a file created under a converted name shows up as a new entry.
    const std::vector<std::string> entries = RawEntries(dir_.path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CliResult result = fixtures::RunCliWithBytes(c.arguments);
        // A name that cannot be read as text is a usage error, unlike the refused outputs above,
        // which exit with 1.
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_TRUE(result.err.startsWith(QStringLiteral("brickyard-cli: The argument '") +
                                          c.quoted + QStringLiteral("' is not UTF-8 text")))
            << result.err.toStdString();
        EXPECT_EQ(RawEntries(dir_.path()), entries);
    }
    // A name in UTF-8 is used as typed.
    const QString utf8Name = dir_.filePath(QStringLiteral("\u00f6 \u2603.wcd"));
    const CliResult result =
        fixtures::RunCliWithBytes({"export", romName, "--description", description, "--phase", "1",
                                   "-o", QFile::encodeName(utf8Name)});
    // The other arguments match those of the first refused case, so the name alone makes the
    // difference.
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(QFileInfo(utf8Name).isFile());
}

// ---- Inputs too large ----------------------------------------------------

TEST_F(CliOutputTest, InputsAboveTheirLimitAreRefused) {
    const QString rom = writeRom(QStringLiteral("rom.nes"));
    // Setting the size without writing data takes hardly any disk space on file systems that
    // support holes. The file is closed when the lambda returns, before a command reads it.
    const auto sparse = [this](const QString& name, qint64 size) {
        QFile file(dir_.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(size));
        return file.fileName();
    };
    // Each file is one byte above its limit, the smallest size that must be refused, so a limit
    // that is off by one shows up here.
    const QString bigImage = sparse(QStringLiteral("big.nes"), kMaxImageBytes + 1);
    const QString bigLevel = sparse(QStringLiteral("big.wcd"), kMaxLevelDataFileBytes + 1);
    const QString bigState = sparse(QStringLiteral("big.fc0"), kMaxSaveStateBytes + 1);
    const QString bigPalette = sparse(QStringLiteral("big.pal"), kMaxPaletteFileBytes + 1);
    const QString bigDescription = sparse(QStringLiteral("big.ini"), kMaxDescriptionBytes + 1);
    const QString out = dir_.filePath(QStringLiteral("out.wcd"));
    const QStringList description = {QStringLiteral("--description"), description_};
    // limit is the largest size still accepted. The size expected in the message is limit + 1, the
    // size the file was given above.
    const struct {
        const char* name;
        QStringList arguments;
        QString file;
        qint64 limit;
    } cases[] = {
        {"image", QStringList{"check", bigImage} + description, bigImage, kMaxImageBytes},
        {"level data file", QStringList{"import", rom, bigLevel} + description, bigLevel,
         kMaxLevelDataFileBytes},
        {"save state",
         {"savestate", bigState, "--level", "1", "-o", out},
         bigState,
         kMaxSaveStateBytes},
        {"palette file",
         QStringList{"render", rom, "--palette", bigPalette, "-o", out} + description, bigPalette,
         kMaxPaletteFileBytes},
        {"description",
         {"layout", "--description", bigDescription},
         bigDescription,
         kMaxDescriptionBytes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CliResult result = RunCli(c.arguments);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.err, QStringLiteral("File %1 is too large (%2 bytes, at most %3)\n")
                                  .arg(c.file)
                                  .arg(c.limit + 1)
                                  .arg(c.limit));
        // Matters most for `import`, which gets this image as its target: the level file must be
        // refused before anything is written.
        EXPECT_EQ(ReadWholeFile(rom), rom_.bytes());
        EXPECT_FALSE(QFileInfo::exists(out));
    }
}

// ---- Writers at the same time -------------------------------------------

// Three commands change one image at once, each a part of its own: each
// must wait for the one before it and read what it wrote. A third writer
// also shows a lock taken on a file that another writer has since replaced.
TEST_F(CliOutputTest, SimultaneousChangesToOneImageAllLand) {
    // Five rounds of ten images with three commands each: 150 processes in all, of which at most
    // 30 run together.
    constexpr int kImages = 50;
    constexpr int kAtOnce = 10;
    // The two phases are filled with different bytes, so a phase that is missing, swapped or half
    // written cannot compare equal.
    LevelBytes second{};
    second.fill(0x5C);
    LevelBytes third{};
    third.fill(0xC5);
    const QString secondFile = dir_.writeFile(QStringLiteral("2.wcd"), EncodeLevelData(second));
    const QString thirdFile = dir_.writeFile(QStringLiteral("3.wcd"), EncodeLevelData(third));
    const QStringList description = {QStringLiteral("--description"), description_};
    // index counts from 0 while --phase counts from 1: phase 2 is index 1 and starts kLevelBytes
    // after kFirstPhase.
    const auto phase = [](const ByteArray& bytes, int index) {
        const auto begin = bytes.begin() + standard::kFirstPhase + index * kLevelBytes;
        return ByteArray(begin, begin + kLevelBytes);
    };
    for (int first = 0; first < kImages; first += kAtOnce) {
        std::vector<QString> roms;
        std::vector<std::unique_ptr<CliProcess>> runs;
        for (int n = first; n < first + kAtOnce; ++n) {
            const QString rom = writeRom(QStringLiteral("image%1.nes").arg(n));
            roms.push_back(rom);
            // The value differs per image, from 10 for the first to 59 for the last, so a result
            // that belongs to another image is noticed.
            runs.push_back(std::make_unique<CliProcess>(
                QStringList{"lives", rom, "--set", QString::number(n + 10)} + description));
            runs.push_back(std::make_unique<CliProcess>(
                QStringList{"import", rom, "--phase", "2", secondFile} + description));
            runs.push_back(std::make_unique<CliProcess>(
                QStringList{"import", rom, "--phase", "3", thirdFile} + description));
        }
        // The processes of a round are created before the first finish(), so they can overlap. All
        // of them must have ended before an image is read, or a change still under way would look
        // lost.
        for (const auto& run : runs) {
            const CliResult result = run->finish();
            EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        }
        for (int n = first; n < first + kAtOnce; ++n) {
            SCOPED_TRACE(n);
            // roms starts anew in each round, so image 23 of the round that begins at 20 is
            // element 3.
            const ByteArray bytes = ReadWholeFile(roms[static_cast<std::size_t>(n - first)]);
            // A command that read the image before another one saved it would write the old bytes
            // back over that change. Checking all three parts shows which change was lost.
            EXPECT_EQ(bytes[standard::kStartingLives], n + 10) << "the lives were lost";
            EXPECT_EQ(phase(bytes, 1), ByteArray(second.begin(), second.end()))
                << "phase 2 was lost";
            EXPECT_EQ(phase(bytes, 2), ByteArray(third.begin(), third.end())) << "phase 3 was lost";
        }
    }
}

// A program that keeps the image locked (a reader that holds a shared lock
// as long as it likes) makes a writer wait a few seconds, not for ever.
TEST_F(CliOutputTest, AWriterGivesUpOnAnImageHeldElsewhere) {
    const QString rom = writeRom(QStringLiteral("held.nes"));
    QFile holder(rom);
    ASSERT_TRUE(holder.open(QIODevice::ReadOnly));
    // The lock belongs to this open file, not to the path, so it conflicts with the exclusive lock
    // of another process. It stays in place until holder is closed, longer than the command is
    // willing to wait.
    ASSERT_EQ(::flock(holder.handle(), LOCK_SH), 0);

    const CliResult result = RunCli(lives(rom, 9));

    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, QStringLiteral("Another program is using %1: it held the file for 5 "
                                         "seconds without finishing. Try again when it is done.\n")
                              .arg(rom));
    // flock is advisory, so the test can read the image while the lock is still held.
    EXPECT_EQ(livesIn(rom), standard::kStartingLivesValue);
    // Closing the file releases the lock. The same command then succeeds, which shows that the
    // lock alone caused the refusal and that the failed attempt left nothing in the way.
    holder.close();
    EXPECT_EQ(RunCli(lives(rom, 9)).exitCode, 0);
    EXPECT_EQ(livesIn(rom), 9);
}

#endif

} // namespace
} // namespace brickyard
