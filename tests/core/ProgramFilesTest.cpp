/*
 * Checks where the program looks for its data and where it keeps settings and user data, for a
 * portable folder and for an installed prefix. Folder layouts are built in a temporary folder and
 * the path functions are asked about the bin folder in it. Those functions also depend on
 * environment variables, so the fixture points the config folder into the temporary one and puts
 * the old values back afterwards. Asking for the settings location can create the user's folder,
 * so the tests check the disk as well as the returned path.
 */
#include "core/settings/ProgramFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QtGlobal>
#include <gtest/gtest.h>

#include "support/DiskFaults.h"
#include "support/TempDir.h"

namespace brickyard {
namespace {

using fixtures::ImmutableFlag;
using fixtures::TempDir;

TEST(ProgramFilesTest, DataLiesBesideTheProgramOrInShare) {
    enum class Share { None, Folder, File };
    struct Case {
        const char* name;
        bool dataBeside;
        Share share; // PREFIX/share/brickyard
        bool expectShare;
    };
    const Case cases[] = {
        {"portable folder", true, Share::None, false},
        {"portable folder inside an installed prefix", true, Share::Folder, false},
        {"installed", false, Share::Folder, true},
        {"share/brickyard is a file", false, Share::File, false},
        {"neither: beside, where the errors will name it", false, Share::None, false},
    };
    // Each case gets a fresh root, so folders made for one layout cannot decide the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempDir root;
        const QString program = root.filePath("prefix/bin");
        ASSERT_TRUE(QDir().mkpath(program));
        if (c.dataBeside) {
            ASSERT_TRUE(QDir().mkpath(program + "/Data"));
        }
        if (c.share == Share::Folder) {
            ASSERT_TRUE(QDir().mkpath(root.filePath("prefix/share/brickyard/Data")));
        } else if (c.share == Share::File) {
            root.writeText("prefix/share/brickyard", "not a folder");
        }
        // The result is the folder that holds Data, not Data itself. Data beside the program wins
        // even if the share folder exists, and a plain file named brickyard does not count as an
        // installation.
        EXPECT_EQ(DataFolder(program),
                  c.expectShare ? root.filePath("prefix/share/brickyard") : program);
    }
}

// A prefix in a temporary folder: the program in PREFIX/bin with its data
// beside it or in PREFIX/share/brickyard. The user's config folder is
// pointed into the temporary folder too, so no test writes into the real one.
class SettingsFileTest : public testing::Test {
protected:
    // The old values are read in the initializer list, before the body overwrites the config
    // variable. HOME is saved as well because one test changes it.
    SettingsFileTest() : oldConfig_(qgetenv("XDG_CONFIG_HOME")), oldHome_(qgetenv("HOME")) {
        qputenv("XDG_CONFIG_HOME", dir_.filePath("config").toLocal8Bit());
    }
    ~SettingsFileTest() override {
        Restore("XDG_CONFIG_HOME", oldConfig_);
        Restore("HOME", oldHome_);
    }
    // qgetenv returns a null array for an unset variable and an empty one for a variable set to
    // nothing. Testing isNull keeps the two apart, so a variable that was not there is removed
    // again.
    static void Restore(const char* name, const QByteArray& value) {
        if (value.isNull()) {
            qunsetenv(name);
        } else {
            qputenv(name, value);
        }
    }

    QString bin() const { return dir_.filePath("prefix/bin"); }
    QString userFile() const { return dir_.filePath("config/brickyard/options.ini"); }

    // A failed ASSERT returns only from this helper; the test that called it goes on, with the
    // failure recorded.
    void makeFolder(const QString& path) const {
        ASSERT_TRUE(QDir().mkpath(path)) << path.toStdString();
    }
    // The data beside the program, as in the build folder.
    void portable() const { makeFolder(bin() + "/Data"); }
    // The data in share/brickyard, as `cmake --install` lays it out.
    void installed() const {
        makeFolder(bin());
        makeFolder(dir_.filePath("prefix/share/brickyard/Data"));
    }

    // Declared first, so it is built before the constructor body uses it and destroyed after the
    // destructor has restored the environment.
    TempDir dir_;
    QByteArray oldConfig_;
    QByteArray oldHome_;
};

TEST_F(SettingsFileTest, PortableFolderTheUserCanWriteKeepsItsOwn) {
    portable();
    EXPECT_EQ(SettingsFileLocation(bin()), bin() + "/options.ini");
    EXPECT_EQ(SettingsFileLocation(bin()), SettingsFilePath(bin()));
    // Asking about a writable portable folder must not create the user's config folder as a side
    // effect.
    EXPECT_FALSE(QFileInfo::exists(dir_.filePath("config")));
}

TEST_F(SettingsFileTest, UserDataGoesBesideAPortableProgramOrIntoTheUsersDataFolder) {
    // The fixture does not cover these two variables, so the test saves and restores them itself.
    // Its own checks are EXPECTs, which let it run on to the Restore calls after a failure.
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    const QByteArray oldNamed = qgetenv(kUserDataFolderVariable);
    // A value inherited from the environment would override the places tested first.
    qunsetenv(kUserDataFolderVariable);
    qputenv("XDG_DATA_HOME", dir_.filePath("data").toLocal8Bit());
    portable();
    EXPECT_EQ(UserDataFolder(bin()), bin());
    installed();
    // installed() leaves the Data folder that portable() made, and the program would still look
    // portable with it there.
    QDir(bin() + "/Data").removeRecursively();
    EXPECT_EQ(UserDataFolder(bin()), dir_.filePath("data/brickyard"));
    // The named folder is used exactly as given, with no brickyard added, and comes before the
    // user's data folder.
    qputenv(kUserDataFolderVariable, dir_.filePath("elsewhere").toLocal8Bit());
    EXPECT_EQ(UserDataFolder(bin()), dir_.filePath("elsewhere"));
    Restore("XDG_DATA_HOME", oldData);
    Restore(kUserDataFolderVariable, oldNamed);
}

TEST_F(SettingsFileTest, InstalledProgramUsesTheUsersFolderAndMakesIt) {
    installed();
    EXPECT_EQ(UserSettingsFolder(), dir_.filePath("config/brickyard"));
    EXPECT_EQ(SettingsFileLocation(bin()), userFile());
    EXPECT_TRUE(QFileInfo(dir_.filePath("config/brickyard")).isDir());
    // Asking again finds the folder there.
    EXPECT_EQ(SettingsFileLocation(bin()), userFile());
}

#ifdef Q_OS_LINUX
TEST_F(SettingsFileTest, UsersFolderIsBrickyardInDotConfig) {
    // With XDG_CONFIG_HOME unset, the location falls back to .config under HOME, so HOME must
    // point into the temporary folder too.
    qunsetenv("XDG_CONFIG_HOME");
    qputenv("HOME", dir_.filePath("home").toLocal8Bit());
    installed();
    EXPECT_EQ(SettingsFileLocation(bin()), dir_.filePath("home/.config/brickyard/options.ini"));
}
#endif

TEST_F(SettingsFileTest, PortableFolderThatCannotBeWrittenUsesTheUsersFolder) {
    portable();
    // The immutable attribute stops even root from creating files in the folder, which permission
    // bits would not. Setting it needs privileges and a file system that supports it, hence the
    // skip. The folder must exist first, so portable() comes before it.
    const ImmutableFlag readOnly(bin());
    if (!readOnly.isSet()) {
        GTEST_SKIP() << "the immutable attribute cannot be set here";
    }
    EXPECT_EQ(SettingsFileLocation(bin()), userFile());
    EXPECT_TRUE(QFileInfo(dir_.filePath("config/brickyard")).isDir());
}

} // namespace
} // namespace brickyard
