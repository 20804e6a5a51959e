// A save stopped at any point (the process killed) leaves the old file or
// the new one, never a mix, once the file is read again, unless another
// program wrote the file since; and a killed writer's temporary file goes
// with the next save in its folder.

#include "core/files/WriteJournal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "core/files/FileIO.h"
#include "core/settings/ProgramFiles.h"
#include "support/ChildProcess.h"
#include "support/DiskFaults.h"
#include "support/ErrorOf.h"
#include "support/SavedJournalFolders.h"
#include "support/TempDir.h"

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace brickyard {
namespace {

#ifdef Q_OS_UNIX

using fixtures::TempDir;

ByteArray Bytes(std::size_t size, std::uint8_t seed) {
    ByteArray bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>(i * 7 + seed + i / 4096);
    }
    return bytes;
}

// Where the hook kills the process.
WriteStep gKillStep = WriteStep::Finished;
std::uint64_t gKillAfterBytes = 0;

void KillAtStep(WriteStep step, std::uint64_t bytesDone) {
    if (step == gKillStep && bytesDone == gKillAfterBytes) {
        ::raise(SIGKILL);
    }
}

// What the code warned of, a line each.
QStringList gWarnings;

void CollectWarning(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtWarningMsg) {
        gWarnings.append(text);
    }
}

// Journals go to a folder of the test's own; warnings are collected.
class InterruptedWriteTest : public testing::Test {
protected:
    InterruptedWriteTest()
        : old_(qgetenv("XDG_DATA_HOME")), oldHandler_(qInstallMessageHandler(CollectWarning)) {
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir_.filePath(QStringLiteral("data"))));
        SetJournalFolders(JournalFoldersFor(QString()));
        gWarnings.clear();
    }
    ~InterruptedWriteTest() override {
        qInstallMessageHandler(oldHandler_);
        if (old_.isNull()) {
            qunsetenv("XDG_DATA_HOME");
        } else {
            qputenv("XDG_DATA_HOME", old_);
        }
    }

    // Runs the save in a child killed at the step; true when it was killed.
    static bool SaveKilledAt(const QString& path, const ByteArray& bytes, WriteStep step,
                             std::uint64_t afterBytes = 0) {
        const fixtures::ChildEnd end = fixtures::RunInChild([&] {
            gKillStep = step;
            gKillAfterBytes = afterBytes;
            SetWriteStepHook(KillAtStep);
            WriteWholeFile(path, bytes);
            return 0;
        });
        return end.signal == SIGKILL;
    }

    QStringList journals() const {
        return QDir(WriteJournalFolder()).entryList(QDir::Files | QDir::Hidden);
    }

    TempDir dir_;
    QByteArray old_;
    QtMessageHandler oldHandler_;
    fixtures::SavedJournalFolders savedFolders_;
};

struct KillPoint {
    const char* name;
    WriteStep step;
    std::uint64_t afterBytes;
};

// A file with two names is written in place, in pieces of 1 MiB.
TEST_F(InterruptedWriteTest, AKilledSaveInPlaceLeavesTheOldFileOrTheNew) {
    const KillPoint points[] = {
        {"journal stored", WriteStep::JournalStored, 0},
        {"1 MiB written", WriteStep::PartWritten, 1 << 20},
        {"2 MiB written", WriteStep::PartWritten, 2 << 20},
        {"all written", WriteStep::Written, 0},
    };
    // Longer and shorter than the old file: a torn write would leave a tail.
    for (const std::size_t newSize : {std::size_t{3} << 20, std::size_t{(2 << 20) + 100}}) {
        for (const KillPoint& point : points) {
            SCOPED_TRACE(std::string(point.name) + ", new size " + std::to_string(newSize));
            const ByteArray before = Bytes(std::size_t{5} << 19, 1);
            const ByteArray after = Bytes(newSize, 2);
            const QString path = dir_.writeFile(QStringLiteral("game.nes"), before);
            const QString other = dir_.filePath(QStringLiteral("backup.nes"));
            QFile::remove(other);
            ASSERT_EQ(
                ::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()),
                0);
            if (point.step == WriteStep::PartWritten && point.afterBytes >= newSize) {
                continue;
            }

            ASSERT_TRUE(SaveKilledAt(path, after, point.step, point.afterBytes));
            ASSERT_EQ(journals().size(), 1u);

            // Read through the other name: the journal is found by the file.
            const ByteArray read = ReadWholeFile(other);
            EXPECT_TRUE(read == before || read == after) << "a mix of " << read.size() << " bytes";
            EXPECT_EQ(ReadWholeFile(path), read);
            EXPECT_EQ(journals(), QStringList{});
            QFile::remove(other);
        }
    }
}

TEST_F(InterruptedWriteTest, AnUntouchedOrFinishedFileIsLeftAsItIs) {
    const ByteArray before = Bytes(3000, 1);
    const ByteArray after = Bytes(5000, 2);
    const QString path = dir_.writeFile(QStringLiteral("game.nes"), before);
    ASSERT_EQ(::link(QFile::encodeName(path).constData(),
                     QFile::encodeName(dir_.filePath(QStringLiteral("b.nes"))).constData()),
              0);
    ASSERT_TRUE(SaveKilledAt(path, after, WriteStep::Written));
    EXPECT_EQ(ReadWholeFile(path), after);
    // The next save over a file whose journal is gone goes as usual.
    ASSERT_TRUE(SaveKilledAt(path, before, WriteStep::JournalStored));
    EXPECT_EQ(WriteWholeFile(path, after).size, 5000);
    EXPECT_EQ(ReadWholeFile(path), after);
    EXPECT_EQ(journals(), QStringList{});
}

// The bytes as they lie on disk, read around the program's own reader (which
// would put a torn file right first).
ByteArray RawBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray bytes = file.readAll();
    return {bytes.begin(), bytes.end()};
}

// Writes the bytes over the file as `cp` does: the same file, cut to nothing
// and written anew.
void CopyOver(const QString& path, const ByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())),
        static_cast<qint64>(bytes.size()));
}

// Another program that writes the file after the save was stopped (a backup
// copied over it, say) has the last word: the old bytes are not put back
// over its bytes, and the journal goes with a warning that names the file.
// Its bytes may even be old and new ones mixed as a torn file's are. Old or
// new bytes whole need no warning.
TEST_F(InterruptedWriteTest, AFileWrittenSinceTheStoppedSaveIsLeftAsItIs) {
    // All of one size: only the bytes and the times tell.
    const ByteArray before = Bytes(std::size_t{3} << 20, 1);
    const ByteArray after = Bytes(std::size_t{3} << 20, 2);
    const ByteArray backup = Bytes(std::size_t{3} << 20, 3);
    ByteArray earlier = before;
    std::copy_n(after.begin(), 1000, earlier.begin());
    constexpr std::size_t kNotYetWritten = std::size_t{2} << 20;
    const struct {
        const char* name;
        // Nothing: one byte is changed instead.
        const ByteArray* copiedOver;
        bool warns;
    } cases[] = {
        {"a backup copied over it", &backup, true},
        {"an earlier version copied over it, new bytes where the save had written", &earlier, true},
        {"one byte changed where the save had not written yet", nullptr, true},
        {"its old bytes copied back", &before, false},
        {"the new bytes copied over it", &after, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir_.writeFile(QStringLiteral("game.nes"), before);
        const QString other = dir_.filePath(QStringLiteral("backup.nes"));
        QFile::remove(other);
        ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()),
                  0);
        ASSERT_TRUE(SaveKilledAt(path, after, WriteStep::PartWritten, 1 << 20));
        ASSERT_EQ(journals().size(), 1u);
        ByteArray expected = RawBytes(path);
        if (c.copiedOver != nullptr) {
            CopyOver(path, *c.copiedOver);
            expected = *c.copiedOver;
        } else {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.seek(static_cast<qint64>(kNotYetWritten)));
            ASSERT_EQ(file.write("\xA5", 1), 1);
            expected[kNotYetWritten] = 0xA5;
        }
        gWarnings.clear();

        EXPECT_EQ(ReadWholeFile(other), expected);
        EXPECT_EQ(journals(), QStringList{});
        EXPECT_EQ(gWarnings.size(), c.warns ? 1 : 0);
        EXPECT_TRUE(!c.warns || gWarnings.value(0).contains(other))
            << gWarnings.value(0).toStdString();
        QFile::remove(other);
    }
}

// The journal of a removed file is never put into another file that was
// given its inode since (made here by naming the journal after the other).
TEST_F(InterruptedWriteTest, AJournalOfARemovedFileIsDropped) {
    const QString path = dir_.writeFile(QStringLiteral("game.nes"), Bytes(3 << 20, 1));
    const QString other = dir_.filePath(QStringLiteral("backup.nes"));
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);
    ASSERT_TRUE(SaveKilledAt(path, Bytes(3 << 20, 2), WriteStep::PartWritten, 1 << 20));
    ASSERT_EQ(journals().size(), 1u);
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::remove(other));
    const QString later = dir_.writeFile(QStringLiteral("later.nes"), Bytes(5000, 3));
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(later).constData(), &status), 0);
    const QString folder = WriteJournalFolder();
    // The system may well have given it the very inode already.
    const QString reused = folder + QStringLiteral("/%1-%2.journal")
                                        .arg(static_cast<qulonglong>(status.st_dev), 0, 16)
                                        .arg(static_cast<qulonglong>(status.st_ino), 0, 16);
    ASSERT_EQ(::rename(QFile::encodeName(folder + u'/' + journals().first()).constData(),
                       QFile::encodeName(reused).constData()),
              0);

    EXPECT_EQ(ReadWholeFile(later), Bytes(5000, 3));
    EXPECT_EQ(journals(), QStringList{});
}

TEST_F(InterruptedWriteTest, AWriterStillAtWorkIsWaitedFor) {
    const QString path = dir_.writeFile(QStringLiteral("game.nes"), Bytes(100, 1));
    // A journal locked by a live writer: the reader waits, then says so.
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    ASSERT_TRUE(QDir().mkpath(WriteJournalFolder()));
    const QString journal =
        WriteJournalFolder() + QStringLiteral("/%1-%2.journal")
                                   .arg(static_cast<qulonglong>(status.st_dev), 0, 16)
                                   .arg(static_cast<qulonglong>(status.st_ino), 0, 16);
    QFile file(journal);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(::flock(file.handle(), LOCK_EX), 0);
    EXPECT_EQ(
        fixtures::ErrorOf([&] { ReadWholeFile(path); }),
        QStringLiteral("Another program is writing %1; try again when it has finished.").arg(path));
    file.close();
    // Released, it is a journal of nothing: it goes, the file stays.
    EXPECT_EQ(ReadWholeFile(path), Bytes(100, 1));
    EXPECT_FALSE(QFile::exists(journal));
}

// A journal that cannot say whether the file was written since (damaged, or
// of an earlier version, which kept only the old bytes) is dropped with a
// warning; the file is left as it is.
TEST_F(InterruptedWriteTest, AJournalThatCannotTellIsDroppedWithAWarning) {
    const struct {
        const char* name;
        QByteArray journal;
        const char* says;
    } cases[] = {
        {"damaged", QByteArray("BRKJRNL2") + QByteArray(200, 'x'), "damaged"},
        {"of an earlier version", QByteArray("BRKJRNL1") + QByteArray(200, 'x'), "earlier version"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir_.writeFile(QStringLiteral("game.nes"), Bytes(100, 1));
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
        ASSERT_TRUE(QDir().mkpath(WriteJournalFolder()));
        QFile journal(WriteJournalFolder() +
                      QStringLiteral("/%1-%2.journal")
                          .arg(static_cast<qulonglong>(status.st_dev), 0, 16)
                          .arg(static_cast<qulonglong>(status.st_ino), 0, 16));
        ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
        ASSERT_EQ(journal.write(c.journal), c.journal.size());
        journal.close();
        gWarnings.clear();

        EXPECT_EQ(ReadWholeFile(path), Bytes(100, 1));
        EXPECT_EQ(journals(), QStringList{});
        EXPECT_EQ(gWarnings.size(), 1);
        EXPECT_TRUE(gWarnings.value(0).contains(path) &&
                    gWarnings.value(0).contains(QLatin1String(c.says)))
            << gWarnings.value(0).toStdString();
    }
}

// Journals go into the user data folder, wherever that is; a journal an
// earlier version left in brickyard/journal of the platform's data folder is
// still put back.
TEST_F(InterruptedWriteTest, JournalsLieInTheUserDataFolderAndEarlierOnesStillCount) {
    const QString userData = dir_.filePath(QStringLiteral("user data"));
    const QString earlierUserData = dir_.filePath(QStringLiteral("data/brickyard"));
    const struct NamedFolder {
        explicit NamedFolder(const QString& folder) : old(qgetenv(kUserDataFolderVariable)) {
            qputenv(kUserDataFolderVariable, QFile::encodeName(folder));
        }
        ~NamedFolder() {
            if (old.isNull()) {
                qunsetenv(kUserDataFolderVariable);
            } else {
                qputenv(kUserDataFolderVariable, old);
            }
        }
        QByteArray old;
    } named(userData);
    SetJournalFolders(JournalFoldersFor(QString()));
    ASSERT_EQ(WriteJournalFolder(), userData + QStringLiteral("/journal"));
    ASSERT_EQ(EarlierWriteJournalFolder(), earlierUserData + QStringLiteral("/journal"));

    const ByteArray before = Bytes(std::size_t{3} << 20, 1);
    const ByteArray after = Bytes(std::size_t{3} << 20, 2);
    const QString path = dir_.writeFile(QStringLiteral("game.nes"), before);
    const QString other = dir_.filePath(QStringLiteral("backup.nes"));
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);
    const auto entries = [](const QString& folder) {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden);
    };
    const struct {
        const char* name;
        // The user data folder of the writer that was stopped.
        QString writerUserData;
        QString journalFolder;
        QString otherFolder;
    } writers[] = {
        {"this version", userData, WriteJournalFolder(), EarlierWriteJournalFolder()},
        {"an earlier version", earlierUserData, EarlierWriteJournalFolder(), WriteJournalFolder()},
    };
    for (const auto& writer : writers) {
        SCOPED_TRACE(writer.name);
        const fixtures::ChildEnd end = fixtures::RunInChild([&] {
            qputenv(kUserDataFolderVariable, QFile::encodeName(writer.writerUserData));
            SetJournalFolders(JournalFoldersFor(QString()));
            gKillStep = WriteStep::PartWritten;
            gKillAfterBytes = 1 << 20;
            SetWriteStepHook(KillAtStep);
            WriteWholeFile(path, after);
            return 0;
        });
        ASSERT_EQ(end.signal, SIGKILL);
        EXPECT_EQ(entries(writer.journalFolder).size(), 1);
        EXPECT_EQ(entries(writer.otherFolder), QStringList{});

        // Stopped a third of the way, the file is put back as it was.
        EXPECT_EQ(ReadWholeFile(other), before);
        EXPECT_EQ(entries(writer.journalFolder), QStringList{});
    }
    // The journal folder holds a copy of private bytes: the user's alone.
    EXPECT_EQ(QFileInfo(WriteJournalFolder()).permissions() &
                  (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::Permissions{});
}

// A program that handed down no journal folders has nowhere to keep the old
// bytes: it refuses to write in place and leaves the file as it was, and a
// file written atomically needs no journal.
TEST_F(InterruptedWriteTest, WithoutJournalFoldersAWriteInPlaceIsRefused) {
    SetJournalFolders({});
    const QString path = dir_.writeFile(QStringLiteral("game.nes"), Bytes(5000, 1));
    const QString other = dir_.filePath(QStringLiteral("backup.nes"));
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);

    EXPECT_EQ(fixtures::ErrorOf([&] { WriteWholeFile(path, Bytes(6000, 2)); }),
              QStringLiteral("Cannot write file %1: its old contents cannot be kept safe while "
                             "it is written over (%2)")
                  .arg(path, qt_error_string(ENOENT)));
    EXPECT_EQ(ReadWholeFile(other), Bytes(5000, 1));
    ASSERT_TRUE(QFile::remove(other));
    WriteWholeFile(path, Bytes(6000, 2));
    EXPECT_EQ(ReadWholeFile(path), Bytes(6000, 2));
}

TEST_F(InterruptedWriteTest, AKilledWritersTemporaryFileGoesWithTheNextSave) {
    const QString path = dir_.writeFile(QStringLiteral("roms/game.nes"), Bytes(100, 1));
    const QDir folder(dir_.filePath(QStringLiteral("roms")));
    const auto hidden = [&folder] {
        return folder.entryList({QStringLiteral(".brickyard-*")}, QDir::Files | QDir::Hidden);
    };
    // One of a live writer (this test's parent) stays.
    const QString live = folder.filePath(QStringLiteral(".brickyard-%1-abcdef").arg(::getppid()));
    dir_.writeFile(QStringLiteral("roms/") + QFileInfo(live).fileName(), Bytes(10, 1));

    // The second save removes the first one's; its own stays.
    ASSERT_TRUE(SaveKilledAt(path, Bytes(200, 2), WriteStep::TemporaryCreated));
    ASSERT_TRUE(SaveKilledAt(path, Bytes(200, 2), WriteStep::Written));
    ASSERT_EQ(hidden().size(), 2);
    EXPECT_EQ(ReadWholeFile(path), Bytes(100, 1));

    WriteWholeFile(path, Bytes(300, 3));
    EXPECT_EQ(hidden(), QStringList{QFileInfo(live).fileName()});
    EXPECT_EQ(ReadWholeFile(path), Bytes(300, 3));
}

#endif

} // namespace
} // namespace brickyard
