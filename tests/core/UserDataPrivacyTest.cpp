// What the program keeps of an image in the user data folder (recovery data,
// the journal of a save in place) is the user's alone: its folders 0700 and
// its files 0600 from the moment they are made, whatever the umask, and a
// folder an earlier version left open to others is closed when it is used.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/files/FileIO.h"
#include "core/files/WriteJournal.h"
#include "core/history/RecoveryFile.h"
#include "core/settings/ProgramFiles.h"
#include "support/SavedJournalFolders.h"
#include "support/TempDir.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace brickyard {
namespace {

#ifdef Q_OS_UNIX

using fixtures::TempDir;

// The permission bits in octal ("0700"); "none" when nothing is there.
std::string ModeOf(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        return "none";
    }
    return QStringLiteral("0%1").arg(status.st_mode & 07777, 3, 8, QChar(u'0')).toStdString();
}

void MakeFolder(const QString& path, int mode) {
    ASSERT_TRUE(QDir().mkpath(path));
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), static_cast<mode_t>(mode)), 0);
}

// The modes of the journal folder and its files while a save writes in place.
std::string gJournalFolderMode;
std::vector<std::string> gJournalFileModes;

void NoteJournalModes(WriteStep step, std::uint64_t) {
    if (step != WriteStep::JournalStored) {
        return;
    }
    const QString folder = WriteJournalFolder();
    gJournalFolderMode = ModeOf(folder);
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        gJournalFileModes.push_back(ModeOf(folder + u'/' + name));
    }
}

// The default user data folder lies in the test's own data folder; the
// umask lets everyone read, as most systems' do.
class UserDataPrivacyTest : public testing::Test {
protected:
    UserDataPrivacyTest()
        : oldData_(qgetenv("XDG_DATA_HOME")), oldNamed_(qgetenv(kUserDataFolderVariable)),
          oldMask_(::umask(022)) {
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir_.filePath(QStringLiteral("data"))));
        qunsetenv(kUserDataFolderVariable);
        SetJournalFolders(JournalFoldersFor(QString()));
    }
    ~UserDataPrivacyTest() override {
        ::umask(oldMask_);
        SetWriteStepHook(nullptr);
        Restore("XDG_DATA_HOME", oldData_);
        Restore(kUserDataFolderVariable, oldNamed_);
    }
    static void Restore(const char* name, const QByteArray& value) {
        if (value.isNull()) {
            qunsetenv(name);
        } else {
            qputenv(name, value);
        }
    }

    TempDir dir_;
    QByteArray oldData_;
    QByteArray oldNamed_;
    mode_t oldMask_;
    fixtures::SavedJournalFolders savedFolders_;
};

struct FolderCase {
    const char* name;
    // Named through the environment, or the default one.
    bool named;
    // The mode the folder and its Recovery and journal folders already have;
    // 0 when they are not there yet.
    int existingMode;
    // The user data folder's mode afterwards.
    const char* expectedMode;
};

const FolderCase kFolderCases[] = {
    {"the default folder, made now", false, 0, "0700"},
    {"the default folder, left open by an earlier version", false, 0755, "0700"},
    {"a named folder, made now", true, 0, "0700"},
    // The user chose the folder and its mode: only what lies in it is closed.
    {"a named folder the user keeps open", true, 0755, "0755"},
};

class UserDataFolderTest : public UserDataPrivacyTest {
protected:
    // Sets the case up and gives the user data folder.
    QString prepare(const FolderCase& c) {
        QString folder = c.named ? dir_.filePath(QStringLiteral("named"))
                                 : dir_.filePath(QStringLiteral("data/brickyard"));
        if (c.named) {
            qputenv(kUserDataFolderVariable, QFile::encodeName(folder));
        } else {
            qunsetenv(kUserDataFolderVariable);
        }
        EXPECT_EQ(UserDataFolder(QString()), folder);
        SetJournalFolders(JournalFoldersFor(QString()));
        if (c.existingMode != 0) {
            MakeFolder(folder, c.existingMode);
            MakeFolder(folder + QStringLiteral("/Recovery"), c.existingMode);
            MakeFolder(folder + QStringLiteral("/journal"), c.existingMode);
        }
        return folder;
    }
};

TEST_F(UserDataFolderTest, RecoveryDataIsTheUsersAlone) {
    for (const FolderCase& c : kFolderCases) {
        SCOPED_TRACE(c.name);
        const QString folder = prepare(c);
        RecoveryFile file(folder, dir_.filePath(QStringLiteral("level.nes")));
        if (c.existingMode != 0) {
            // Recovery data an earlier version left readable is replaced.
            QFile old(file.path());
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.close();
            ASSERT_EQ(::chmod(QFile::encodeName(file.path()).constData(), 0644), 0);
        }
        RecoveryData data;
        data.imagePath = dir_.filePath(QStringLiteral("level.nes"));
        data.bytes = ByteArray(100, 7);
        file.write(data);

        EXPECT_EQ(ModeOf(folder), c.expectedMode);
        EXPECT_EQ(ModeOf(folder + QStringLiteral("/Recovery")), "0700");
        EXPECT_EQ(ModeOf(file.path()), "0600");
        EXPECT_EQ(ModeOf(file.path() + QStringLiteral(".lock")), "0600");
        file.remove();
        QDir(folder).removeRecursively();
    }
}

TEST_F(UserDataFolderTest, TheJournalOfASaveInPlaceIsTheUsersAlone) {
    for (const FolderCase& c : kFolderCases) {
        SCOPED_TRACE(c.name);
        const QString folder = prepare(c);
        const QString path = dir_.writeFile(QStringLiteral("game.nes"), ByteArray(5000, 1));
        const QString other = dir_.filePath(QStringLiteral("other.nes"));
        QFile::remove(other);
        // A second name: written in place.
        ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()),
                  0);
        gJournalFolderMode.clear();
        gJournalFileModes.clear();
        SetWriteStepHook(NoteJournalModes);
        WriteWholeFile(path, ByteArray(6000, 2));
        SetWriteStepHook(nullptr);

        EXPECT_EQ(ModeOf(folder), c.expectedMode);
        EXPECT_EQ(gJournalFolderMode, "0700");
        EXPECT_EQ(gJournalFileModes, std::vector<std::string>{"0600"});
        QDir(folder).removeRecursively();
    }
}

// A private file is 0600 whatever the umask allows or the file it replaces
// had, through a temporary file or in place.
TEST_F(UserDataPrivacyTest, APrivateFileIsTheUsersAloneHoweverItIsWritten) {
    const struct {
        const char* name;
        int existingMode;
        bool secondName;
    } cases[] = {
        {"new", 0, false},
        {"replacing one open to others", 0644, false},
        {"in place, with a second name", 0664, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir_.filePath(QStringLiteral("private/%1").arg(c.existingMode));
        ASSERT_TRUE(QDir().mkpath(dir_.filePath(QStringLiteral("private"))));
        if (c.existingMode != 0) {
            dir_.writeFile(QStringLiteral("private/%1").arg(c.existingMode), ByteArray(10, 1));
            ASSERT_EQ(
                ::chmod(QFile::encodeName(path).constData(), static_cast<mode_t>(c.existingMode)),
                0);
        }
        if (c.secondName) {
            ASSERT_EQ(::link(QFile::encodeName(path).constData(),
                             QFile::encodeName(path + QStringLiteral(".link")).constData()),
                      0);
        }
        WriteWholePrivateFile(path, ByteArray(20, 2));
        EXPECT_EQ(ReadWholeFile(path), ByteArray(20, 2));
        EXPECT_EQ(ModeOf(path), "0600");
    }
}

#endif

} // namespace
} // namespace brickyard
