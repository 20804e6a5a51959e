#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include <QString>
#include <QStringList>

#include "core/Bytes.h"
#include "core/files/FileLock.h"

#ifdef Q_OS_UNIX
#include "core/files/PosixFile.h"
#endif

namespace brickyard {

// A folder of the restore point store, private to the user and used without
// following a link: what stands at a name is read only when it is a regular
// file, never opened in a way that could wait (a named pipe), and a file is
// made only where none stands, so that nothing planted in the folder sends a
// write elsewhere. Folders it makes are 0700 and files 0600, given as they
// are made; a writer tightens folders an earlier version left open.
class StoreFolder {
public:
    enum class Use { Read, Write };

    // The folder `own` ("RestorePoints/<hash>") under `parent`, the user
    // data folder, which is taken as the user gives it (it may be a link).
    // For reading, an absent folder holds nothing; for writing, what is
    // missing is made. Throws Error("<path> is not a folder") for a link or
    // anything but a folder on the way, Error("cannot create folder <path>")
    // when it cannot be made or opened.
    StoreFolder(const QString& parent, const QString& own, Use use);
    ~StoreFolder();
    StoreFolder(const StoreFolder&) = delete;
    StoreFolder& operator=(const StoreFolder&) = delete;

    const QString& path() const { return path_; }
    QString filePath(const QString& name) const { return path_ + u'/' + name; }

    // The names of the regular files in it (links to them are not), in no
    // particular order.
    QStringList fileNames() const;
    // The bytes of the regular file `name`, at most maxBytes; nothing when
    // nothing stands there. Throws Error("<path> is not a regular file") for
    // anything else there, Error("File <path> is too large ...") or
    // Error("Cannot open file <path>").
    std::optional<ByteArray> read(const QString& name, qint64 maxBytes) const;
    // Makes the file `name` holding the bytes. Whatever stood at the name is
    // removed first: the caller knows that nothing needs it (a file a writer
    // that was killed left). Throws Error("cannot write <path>: <reason>")
    // and leaves no file at the name.
    void create(const QString& name, std::span<const std::uint8_t> bytes) const;
    // Removes what stands at the name, unless it is a folder.
    void remove(const QString& name) const;
    // Renames what stands at the name (a folder too) to name + ".damaged", in
    // place of an earlier one; false when it cannot.
    bool setAside(const QString& name) const;
    // Takes the lock of the folder's writers on the regular file `name`
    // (made when missing) and holds it until this goes. Throws Error("<path>
    // is not a regular file") for anything else there, and as FileLock.
    void lock(const QString& name);

private:
    QString path_;
#ifdef Q_OS_UNIX
    // Not open where a folder for reading is absent.
    posix::Descriptor fd_;
#endif
    std::optional<FileLock> lock_;
};

} // namespace brickyard
