#pragma once

#include <cstdint>
#include <span>

#include <QString>

#include "core/Bytes.h"
#include "core/files/FileLimits.h"
#include "core/history/RestorePointIndex.h"

namespace brickyard {

struct RomLayout;

// How many restore points are kept per image: the newest maxPoints, and no
// more than maxBytes on disk (always at least the newest).
struct RestorePointLimits {
    static constexpr int kDefaultPoints = 200;
    static constexpr qint64 kDefaultMebibytes = 64;
    int maxPoints = kDefaultPoints;
    qint64 maxBytes = kDefaultMebibytes * kMebibyte;
};

// Where the program keeps restore points, and how many. An empty folder keeps
// none (a document that is not the editor's or the tool's).
struct RestorePointSettings {
    QString userDataFolder;
    RestorePointLimits limits;
};

// The restore points of one image, in a folder of their own under the user's
// data folder, named by a hash of the image's canonical path so that images
// of one name in different folders never mix. The folder holds
// - "index-<n>": the points (RestorePointIndex), the image's path checked on
//   every use; n is the newest point's number;
// - "<n>.bps": each point's patch;
// - "base": a full copy of the image as one write left it; the index holds a
//   patch from it to the image as the newest write left it (the tip), from
//   which the chain of patches starts when another program has written the
//   image since. The base is written again only when the tip has moved far
//   from it.
// A write adds new files and then removes the ones they replace: no file is
// renamed over another (which costs a journal flush on some file systems),
// and a crash leaves the older index whole beside a newer one, of which the
// newest whole one counts. Writers take a lock on the file "lock". Every file
// is checked before use: a damaged or missing patch makes that point and the
// older ones, which need it, unavailable, with a message that says which.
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
    RestorePointIndex index() const { return index(indexFiles()); }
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
    // The index files, newest first.
    QStringList indexFiles() const;
    // The newest whole one of the files.
    RestorePointIndex index(const QStringList& files) const;
    QString basePath() const;
    // Writes what it takes to rebuild the tip, newBytes, into the folder and
    // the index.
    void keepTip(RestorePointIndex& index, std::span<const std::uint8_t> newBytes,
                 ContentId newId) const;
    QString patchPath(qint64 id) const;
    // The chain's start: the image now when it is what the newest write left,
    // else the tip file.
    ByteArray chainStart(const RestorePointIndex& index) const;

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

// The 0-based phases whose 48 bytes differ between two images of the
// layout; phases outside either image are not compared.
QList<int> ChangedPhases(const RomLayout& layout, std::span<const std::uint8_t> a,
                         std::span<const std::uint8_t> b);

} // namespace brickyard
