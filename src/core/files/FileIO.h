#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include <QString>
#include <QStringList>

#include "core/Bytes.h"
// DisplayPath, which spells the paths in the messages of these functions.
#include "core/Text.h"
#include "core/files/FileLimits.h"

class QFile;

namespace brickyard {

// What identifies one version of a file: which file it is and what was last
// written to it. A file replaced by another, or written since, has another
// stamp (to the precision of the file system's times), also when whoever
// wrote it set its modification time back: the change time cannot be set.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    qint64 size = 0;
    // Nanoseconds since the epoch.
    qint64 modified = 0;
    qint64 changed = 0;

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
    // Whether both are stamps of one file (written since or not).
    bool sameFile(const FileStamp& other) const {
        return device == other.device && inode == other.inode;
    }
};

// Reads every byte of the file, which may hold at most maxBytes (a limit of
// core/files/FileLimits.h; the image's, the largest of any kind, unless
// said), checked before anything is read. Throws Error("Cannot open file
// <path>") when the file cannot be opened or read, or the path names
// anything but a plain file (a folder, a named pipe, a device), which is
// never opened; Error("File <path> is too large (<n> bytes, at most
// <maxBytes>)") when it is larger. With a `stamp` to fill, gives the stamp of
// the very file it read, taken from the open file (not from the path again,
// which may lead elsewhere by then).
//
// A file left half written by a write in place that was stopped is put right
// first (see core/files/WriteJournal.h), which may throw Error as well.
ByteArray ReadWholeFile(const QString& path, qint64 maxBytes = kMaxImageBytes,
                        FileStamp* stamp = nullptr);
// ReadWholeFile, as UTF-8 text.
QString ReadWholeTextFile(const QString& path, qint64 maxBytes);

// For readers of only some bytes of a file: opens it into `file` as
// ReadWholeFile does, with the same checks and errors (only a plain file, one
// left half written put right first, at most maxBytes long now), unbuffered,
// so that only what is asked for is read.
void OpenForReading(QFile& file, const QString& path, qint64 maxBytes);
// The `count` bytes at `first` of a file that OpenForReading opened from the
// path. Throws Error("Cannot open file <path>") when they cannot all be read
// (the file is shorter now).
ByteArray ReadFileRange(QFile& file, const QString& path, qint64 first, qint64 count);
// The stamp of the very file open as `file`, which OpenForReading opened from
// the path.
FileStamp StampOfOpenFile(const QFile& file, const QString& path);

// The stamp of the file the path leads to (symbolic links followed); nothing
// when there is no file there.
std::optional<FileStamp> StampOf(const QString& path);

// Whether both paths lead to one and the same existing file, however they are
// spelled: through "./", "..", symbolic or hard links.
bool SameFile(const QString& a, const QString& b);

// Throws Error("Cannot write file <output>: it is the input file <input>")
// when the output leads to one of the inputs (SameFile): writing it would
// destroy what is being read. Empty inputs and missing files are no matter.
void RefuseOverwritingInput(const QString& output, const QStringList& inputs);

// Replaces the file with exactly these bytes and returns the stamp of the
// file written.
//
// The path is resolved once: symbolic links the user gave are followed to
// the file they lead to, and everything after happens in that file's folder
// without following a link again, so a link planted meanwhile is replaced,
// never followed.
//
// Normally atomically: the bytes go to a temporary file with a short name in
// the same folder (".brickyard-<process id>-<random>"), which takes the old
// file's owner, group, extended attributes (its access control list among
// them) and mode bits (the set-user-ID, set-group-ID and sticky bits
// included, given after the last write, which clears them), and is renamed
// over the target only when everything was written. On any failure the old
// file is left as it was and no temporary file remains; temporary files of
// writers that were killed are removed by the next write in the folder.
//
// In place, keeping the file itself, where a new file could not be the same:
// when the old file has more than one name (hard links), when its owner,
// group, mode or extended attributes cannot be given to a new file, or when
// the folder cannot hold a temporary file but the file itself may be
// written. The old bytes are kept in a journal meanwhile (core/files/WriteJournal.h)
// and put back after a failure part-way, or by the next reader when the
// process was stopped, so the file never stays part written.
//
// Throws Error:
// - "Cannot create file <path>" when there is no file yet and none can be
//   created (a missing folder, one that may not be written), or a folder
//   stands at the path;
// - "Cannot write file <path>: it is not a regular file" for a named pipe, a
//   device or a socket, which is left alone;
// - "Cannot write file <path>: <reason>" when the file may not be written or
//   writing or replacing fails part-way, with the system's reason.
FileStamp WriteWholeFile(const QString& path, std::span<const std::uint8_t> bytes);
// WriteWholeFile over the file that was read with the stamp `readAs`: where
// another file now stands at the path (its device or inode differ: another
// program replaced it, or put a link there), nothing is written and Error
// "Cannot write file <path>: another file has taken its place since it was
// read" is thrown. A path where no file stands any more is written anew.
FileStamp WriteWholeFile(const QString& path, std::span<const std::uint8_t> bytes,
                         const FileStamp& readAs);

// WriteWholeFile for what is the user's alone (recovery data): the file has
// mode 0600 from the moment it is made, whatever the umask allows or a file
// it replaces had; one written in place loses the group's and others'
// permissions before its bytes change.
FileStamp WriteWholePrivateFile(const QString& path, std::span<const std::uint8_t> bytes);

} // namespace brickyard
