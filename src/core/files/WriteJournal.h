#pragma once

// A file written in place (over itself, keeping its inode) changes piece by
// piece: a process stopped part-way would leave new bytes followed by old
// ones. Before such a write its old and its new bytes are stored, synced, in
// a journal; the journal goes once the new bytes are synced. The next reader
// or writer of the file that finds a journal left by a writer that is gone
// puts the old bytes back while the file is still as that writer left it, so
// the file is either the old one or the new one.
//
// "As that writer left it": the write goes in steps (room made for a longer
// file, each piece of the new bytes, the new length), and the journal keeps
// its progress (core/files/WriteProgress.h), rewritten in place: before a step,
// what the step may change; after it, the file's modification and change
// time. A file found between two steps must have those times and exactly the
// bytes the steps so far made. One found within a step (the writer stopped
// in the middle of it) must hold new bytes before the step's range, old ones
// after it, old or new ones within it, and a size the step could leave. A
// file that does not match was written since by someone else (a backup
// copied over it, say): it is left as it is, and its journal is dropped with
// a one-line warning (qWarning, on standard error). A file that holds its old
// or its new bytes whole needs nothing put back, and its journal goes
// without a word; so does one whose journal is of another file.
//
// What bytes and times cannot tell apart: a file written again after its
// writer stopped within a step, with bytes that step could itself have left,
// is taken for the half-written one.
//
// The progress is not synced, since a stopped process loses nothing of what
// it wrote. After the machine itself stopped (a power failure: the journal
// was written in another boot, by QSysInfo::bootUniqueId), bytes on their way
// to the disk may be lost in any order, so the reader takes any file whose
// every byte is old or new, with a size between the old and the new, for the
// half-written one; the old bytes, synced before the first byte changed, go
// back.
//
// A journal also names the file's path: one whose path no longer leads to
// the file (removed, its inode perhaps given to another file since) is
// dropped, never put into another file.
//
// Journals lie in `journal` in the user data folder, with the restore points
// and recovery data (the folder each program's main hands down, see
// core/files/JournalFolders.h: beside a portable program,
// ~/.local/share/brickyard on Linux, or the folder BRICKYARD_USER_DATA_DIR
// names), in a folder private to the user (0700), each journal the user's
// alone (0600), named after the file's device and inode, so that they are
// found through any name of the file (hard links included), whatever folder
// it is in (in place is also how a file in a folder that cannot hold another
// file is written), and a copy of a private file's bytes never lands where
// others can read it. A reader looks in its own user data folder and in the
// default one: the journal of a writer that used another folder (a portable
// program elsewhere, or another BRICKYARD_USER_DATA_DIR) is not seen.
// Versions before kept them in brickyard/journal under $XDG_DATA_HOME, the
// default folder's journal on Linux; a journal left there is still found.
// Theirs kept only the old bytes, which cannot tell a file written since:
// such a journal is dropped with a warning, and the file left as it is.

#include <cstdint>
#include <functional>
#include <span>

#include <QString>

#include "core/files/JournalFolders.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>

#include "core/Bytes.h"
#include "core/files/WriteProgress.h"
#endif

namespace brickyard {

// For tests: the points of a write in place where a test may stop the
// process. PartWritten comes after every piece of the new bytes, with the
// count written so far.
enum class WriteStep { TemporaryCreated, JournalStored, PartWritten, Written, Finished };
using WriteStepHook = void (*)(WriteStep step, std::uint64_t bytesDone);
void SetWriteStepHook(WriteStepHook hook);
void RunWriteStepHook(WriteStep step, std::uint64_t bytesDone = 0);

#ifdef Q_OS_UNIX

// The journal of one write in place, stored when made.
class WriteJournal {
public:
    // Stores the file's old bytes (read from `fd`, open for reading and
    // writing, with `status` its fstat) and its new ones. Throws
    // Error("Cannot write file <path>: ...") when no journal can be stored;
    // the file is then untouched.
    WriteJournal(int fd, const struct stat& status, const QString& path,
                 std::span<const std::uint8_t> newBytes);
    // Not finished (an error part-way): the old bytes are put back, and the
    // journal goes once they are; failing that it stays for the next open.
    ~WriteJournal();
    WriteJournal(const WriteJournal&) = delete;
    WriteJournal& operator=(const WriteJournal&) = delete;

    // One step of the write: `change` makes the file's first `done` bytes
    // new and its size `size` (at most). The journal says so before, and
    // where the file stands after. False, with errno, when the journal cannot
    // say so (the step is not taken) or `change` returns false.
    bool step(std::uint64_t done, std::uint64_t size, const std::function<bool()>& change);
    const WriteProgress& progress() const { return progress_; }

    // The new bytes are in the file and synced: the journal goes.
    void finish();

private:
    bool keepProgress() const;

    int fd_;
    QString folder_;
    int journalFd_ = -1;
    QByteArray journalName_;
    ByteArray oldBytes_;
    WriteProgress progress_;
    bool finished_ = false;
};

// Finds the journal a stopped write left for the file at `path` (its stat
// `status`), and puts the file right when it is still as the write left it.
// Nothing when there is none. Waits a few seconds for a writer still at
// work; throws Error when it is still writing then, or the file cannot be
// read or put back (the journal then stays for the next try).
void ResolveInterruptedWrite(const struct stat& status, const QString& path);

#endif

} // namespace brickyard
