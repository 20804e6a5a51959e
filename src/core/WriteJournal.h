#pragma once

// A file written in place (over itself, keeping its inode) changes byte by
// byte: a process stopped part-way would leave new bytes followed by old
// ones. Before such a write the old bytes are stored, synced, in a journal;
// the journal goes once the new bytes are synced. The next reader or writer
// of the file that finds a journal left by a writer that is gone puts the
// old bytes back, unless the file already holds the new ones, so the file is
// always either the old one or the new one.
//
// A journal also names the file's path: one whose path no longer leads to
// the file (removed, its inode perhaps given to another file since) is
// dropped, never put into another file.
//
// Journals lie in `journal` in the user data folder, with the restore points
// and recovery data (UserDataFolder in core/settings/ProgramFiles.h: beside a
// portable program, ~/.local/share/brickyard on Linux, or the folder
// BRICKYARD_USER_DATA_DIR names), in a folder private to the user, named
// after the file's device and inode, so that they are found through any name
// of the file (hard links included), whatever folder it is in (in place is
// also how a file in a folder that cannot hold another file is written), and
// a copy of a private file's bytes never lands where others can read it.
// Versions before kept them in brickyard/journal under $XDG_DATA_HOME; a
// journal left there is still put back.

#include <cstdint>
#include <span>

#include <QString>

#ifdef Q_OS_UNIX
#include <sys/stat.h>

#include "core/Bytes.h"
#endif

namespace brickyard {

// For tests: the points of a write in place where a test may stop the
// process. PartWritten comes after every piece of the new bytes, with the
// count written so far.
enum class WriteStep { TemporaryCreated, JournalStored, PartWritten, Written, Finished };
using WriteStepHook = void (*)(WriteStep step, std::uint64_t bytesDone);
void SetWriteStepHook(WriteStepHook hook);
void RunWriteStepHook(WriteStep step, std::uint64_t bytesDone = 0);

// The folder the journals lie in: the running program's user data folder's
// `journal`.
QString WriteJournalFolder();
// Where earlier versions left theirs, looked in too.
QString EarlierWriteJournalFolder();

#ifdef Q_OS_UNIX

// The journal of one write in place, stored when made.
class WriteJournal {
public:
    // Stores the file's old bytes (read from `fd`, open for reading and
    // writing, with `status` its fstat) and what the new ones will be.
    // Throws Error("Cannot write file <path>: ...") when no journal can be
    // stored; the file is then untouched.
    WriteJournal(int fd, const struct stat& status, const QString& path,
                 std::span<const std::uint8_t> newBytes);
    // Not finished (an error part-way): the old bytes are put back, and the
    // journal goes once they are; failing that it stays for the next open.
    ~WriteJournal();
    WriteJournal(const WriteJournal&) = delete;
    WriteJournal& operator=(const WriteJournal&) = delete;

    // The new bytes are in the file and synced: the journal goes.
    void finish();

private:
    int fd_;
    QString folder_;
    int journalFd_ = -1;
    QByteArray journalName_;
    ByteArray oldBytes_;
    bool finished_ = false;
};

// Finds the journal a stopped write left for the file open as `fd` (its
// fstat `status`) at `path`, and puts the file right. Nothing when there is
// none. Waits a few seconds for a writer still at work; throws Error when it
// is still writing then, or the file cannot be put back.
void ResolveInterruptedWrite(const struct stat& status, const QString& path);

#endif

} // namespace brickyard
