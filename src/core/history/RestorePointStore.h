#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include <QString>

#include "core/Bytes.h"
#include "core/files/FileLimits.h"
#include "core/history/RestorePointIndex.h"
#include "core/settings/RestorePointLimits.h"

namespace brickyard {

struct RomLayout;
class StoreFolder;

// The restore points of one image, in a folder of their own under the user's
// data folder ("RestorePoints/<hash>"), named by a hash of the image's
// canonical path so that images of one name in different folders never mix.
// The folder holds
// - "index-<n>": the points (RestorePointIndex), the image's path checked on
//   every use; n is the newest point's id;
// - "<id>.bps": each point's patch;
// - "base-<size>-<crc>": a full copy of the image as one write left it,
//   named after its size and CRC-32, as the index records them ("base" in
//   stores of earlier versions, still read); the index holds a patch from it
//   to the image as the newest write left it (the tip), from which the chain
//   of patches starts when another program has written the image since. The
//   base is written again only when the tip has moved far from it.
// - "lock": writers hold a lock on it, one at a time; never removed.
//
// What holds:
// - A write never changes or replaces a file an index names. It makes new
//   files under names no index in place uses (ids only grow; a point whose
//   patch is made anew takes a new id; a new base has a new name), then
//   writes the new index under a new name, and only then removes what the
//   new index does not name. Of the index files the newest whole one counts,
//   so a write that fails (a full disk) or is killed at any step leaves the
//   points as they were: its files are removed, or, after a kill, left
//   unnamed, to be removed by the next write. Files are not synced, for
//   speed: after a power cut the newest index may be found cut short with
//   the older ones already gone, and the points then begin anew.
// - Nothing in the folder is followed or waited on: files are opened without
//   following a link and without blocking, and only a regular file is used.
//   A file, link or named pipe at a name a write makes is removed first (no
//   index names it; a folder there fails the write); at "lock", anything but
//   a regular file stops the write, with a message naming it. The store's
//   own folders are never followed either: a link there fails every use.
// - The folders are 0700 and every file 0600, given as they are made; a
//   writer tightens folders an earlier version left open.
// - Every file is checked before use: a damaged or missing patch makes that
//   point and the older ones, which need it, unavailable, with a message that
//   says which. A damaged index is set aside ("index-<n>.damaged", its files
//   left until new points take their names) and a new one begun; a damaged
//   or unreadable base (or anything but a regular file at its name) is set
//   aside ("<name>.damaged") and a new one written, and the write goes on.
class RestorePointStore {
public:
    RestorePointStore(const QString& userDataFolder, const QString& imagePath,
                      RestorePointLimits limits = {});

    // The folder for the image under the user's data folder.
    static QString FolderFor(const QString& userDataFolder, const QString& imagePath);

    const QString& folder() const { return folder_; }
    const QString& imagePath() const { return imagePath_; }

    // The points, newest first; none when none were recorded. Throws Error
    // when the index is damaged or belongs to another image.
    RestorePointIndex index() const;
    // The index file in use; "index-0" when there is none.
    QString indexPath() const;

    // Records the bytes the image has now, before newBytes are written over
    // it. Nothing is recorded when there is no file yet or it already holds
    // newBytes. The layout, when given, names the phases that change. Throws
    // Error("Cannot record a restore point for <image>: <reason>") when the
    // point cannot be written: the caller must then leave the image alone.
    // A damaged index is set aside ("index-<n>.damaged") and a new one begun.
    void record(std::span<const std::uint8_t> newBytes, const QString& what,
                const RomLayout* layout);

    // The bytes the image had before write `number` (1 = newest), and after
    // it (the bytes the chain reaches first). Throws Error saying which
    // point is unavailable and why.
    struct Versions {
        ByteArray before;
        ByteArray after;
    };
    Versions versions(int number) const;
    ByteArray bytesBefore(int number) const { return versions(number).before; }

private:
    // The newest whole one of the index files named, newest first.
    RestorePointIndex index(const StoreFolder& folder, const QStringList& names) const;
    Versions versions(const StoreFolder& folder, const RestorePointIndex& points, int number) const;
    // The chain's start: the image now when it is what the newest write left,
    // else the tip, from the base and the patch to it.
    ByteArray chainStart(const StoreFolder& folder, const RestorePointIndex& index) const;
    // The index a write adds its point to: the one in place (`indexRead`),
    // or a new one when that is damaged, which is set aside.
    RestorePointIndex indexToExtend(const StoreFolder& folder, const QStringList& indexNames,
                                    bool& indexRead) const;
    // The bytes before the newest point; nothing when they cannot be had.
    std::optional<ByteArray> newestBefore(const StoreFolder& folder,
                                          const RestorePointIndex& points) const;

    QString userDataFolder_;
    // The folder, under the user data folder.
    QString ownFolder_;
    QString folder_;
    QString imagePath_;
    RestorePointLimits limits_;
};

// What every writer of an image calls just before it writes: records a
// restore point when the settings name a folder. Throws Error as
// RestorePointStore::record does.
void RecordRestorePoint(const RestorePointSettings& settings, const QString& imagePath,
                        std::span<const std::uint8_t> newBytes, const QString& what,
                        const RomLayout* layout = nullptr);

// The image's path as the store keys it: canonical when the file exists,
// else absolute and clean.
QString CanonicalImagePath(const QString& imagePath);

} // namespace brickyard
