#pragma once

#include <memory>
#include <span>
#include <vector>

#include <QLockFile>
#include <QString>

#include "core/Bytes.h"
#include "core/history/RestorePointIndex.h"

namespace brickyard {

// What the editor keeps of an image with unsaved changes, so that a crash
// loses nothing: the image's bytes, the phase on screen, and what the file
// held when the editor last opened or saved it (to tell whether another
// program wrote it since).
struct RecoveryData {
    QString imagePath;
    int phase = 0;
    ContentId saved;
    ByteArray bytes;
};

// The largest recovery file read: an image and a few lines.
inline constexpr qint64 kMaxRecoveryFileBytes = (qint64{64} << 20) + (qint64{1} << 20);

// A versioned header of text lines, the bytes, and a last line with the
// CRC-32 of everything before it.
ByteArray EncodeRecoveryData(const RecoveryData& data);
// Throws Error("<file> is not recovery data of this Brickyard: ...").
RecoveryData DecodeRecoveryData(std::span<const std::uint8_t> bytes, const QString& fileName);

// The recovery file of one running editor for one image, in "Recovery" under
// the user's data folder, a folder private to the user (0700) holding files
// that are the user's alone (0600). While the file exists this process holds
// a lock file beside it (QLockFile: process ID and host name), which tells a
// live editor's recovery data from a dead one's.
class RecoveryFile {
public:
    RecoveryFile(const QString& userDataFolder, const QString& imagePath);
    ~RecoveryFile();
    RecoveryFile(const RecoveryFile&) = delete;
    RecoveryFile& operator=(const RecoveryFile&) = delete;

    const QString& path() const { return path_; }
    // Writes the data atomically; throws Error with the reason.
    void write(const RecoveryData& data);
    // Removes the file and releases the lock.
    void remove();

private:
    QString userDataFolder_;
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};

// Recovery data left by an editor that no longer runs; its lock is held by
// this process while the object lives, so that no other editor asks too.
struct LeftRecovery {
    QString path;
    std::unique_ptr<QLockFile> lock;

    // Reads and checks the file; throws Error.
    RecoveryData read() const;
    // Deletes the file (after recovery or when the user declines).
    void discard();
    // Moves a file that cannot be read aside ("<name>.damaged").
    void setAside();
};

// Every recovery file in the user's data folder whose editor no longer runs.
std::vector<LeftRecovery> FindLeftRecoveries(const QString& userDataFolder);

} // namespace brickyard
