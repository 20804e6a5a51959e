#include "core/history/RestorePointStore.h"

#include <algorithm>
#include <functional>
#include <optional>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include "core/Error.h"
#include "core/Text.h"
#include "core/files/FileIO.h"
#include "core/history/StoreFolder.h"
#include "core/patch/BpsPatch.h"
#include "core/rom/ChangedPhases.h"
#include "core/rom/RomLayout.h"

namespace brickyard {
namespace {

const QString kOwnFolder = QStringLiteral("RestorePoints");
const QString kIndexPrefix = QStringLiteral("index-");
const QString kPatchSuffix = QStringLiteral(".bps");
const QString kBasePrefix = QStringLiteral("base-");
// What versions before named the copy of the image; still read.
const QString kLegacyBaseName = QStringLiteral("base");
const QString kLockName = QStringLiteral("lock");
// A patch from another point's bytes to this one's is never larger than the
// image it makes, plus its framing.
constexpr qint64 kMaxPointFileBytes = kMaxImageBytes + kMebibyte;

QString IndexName(qint64 number) {
    return kIndexPrefix + QString::number(number);
}

QString PatchName(qint64 id) {
    return QString::number(id) + kPatchSuffix;
}

// Named after what it holds, so that a new copy never takes the place of
// the one an index names.
QString BaseName(const ContentId& id) {
    return kBasePrefix + QString::number(id.size) + u'-' +
           QStringLiteral("%1").arg(id.crc, 8, 16, QLatin1Char('0'));
}

bool AllDigits(QStringView text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Whether the name is one of those the store writes: an index, a patch or a
// copy of the image (not the lock, nor what was set aside).
bool IsStoreFileName(const QString& name) {
    if (name.startsWith(kIndexPrefix)) {
        return AllDigits(QStringView(name).sliced(kIndexPrefix.size()));
    }
    if (name.endsWith(kPatchSuffix)) {
        return AllDigits(QStringView(name).chopped(kPatchSuffix.size()));
    }
    if (name.startsWith(kBasePrefix)) {
        const QStringView rest = QStringView(name).sliced(kBasePrefix.size());
        const qsizetype dash = rest.indexOf(u'-');
        return dash > 0 && AllDigits(rest.first(dash)) && rest.size() - dash - 1 == 8;
    }
    return name == kLegacyBaseName;
}

// The index files among the names, newest first.
QStringList IndexNames(const QStringList& names) {
    QList<std::pair<qint64, QString>> numbered;
    for (const QString& name : names) {
        if (!name.startsWith(kIndexPrefix, Qt::CaseInsensitive)) {
            continue;
        }
        bool ok = false;
        const qint64 number = QStringView(name).sliced(kIndexPrefix.size()).toLongLong(&ok);
        if (ok) {
            numbered.append({number, name});
        }
    }
    std::sort(numbered.begin(), numbered.end(), std::greater<>());
    QStringList files;
    for (const auto& entry : numbered) {
        files.append(entry.second);
    }
    return files;
}

// The smaller of the two kinds of patch from source to target, whose
// CRC-32s are known.
ByteArray MakePatch(std::span<const std::uint8_t> source, std::span<const std::uint8_t> target,
                    std::uint32_t sourceCrc, std::uint32_t targetCrc) {
    if (source.size() == target.size()) {
        ByteArray aligned = CreateAlignedBpsPatch(source, target, sourceCrc, targetCrc);
        // Few changes: the aligned patch is as small as any.
        if (aligned.size() <= 4096 + target.size() / 64) {
            return aligned;
        }
        ByteArray general = CreateBpsPatch(source, target);
        return general.size() < aligned.size() ? general : aligned;
    }
    return CreateBpsPatch(source, target);
}

// The image's folder under the user data folder, named by a hash of its path.
QString OwnFolderFor(const QString& imagePath) {
    const QByteArray hash =
        QCryptographicHash::hash(CanonicalImagePath(imagePath).toUtf8(), QCryptographicHash::Sha256)
            .toHex()
            .left(32);
    return kOwnFolder + u'/' + QString::fromLatin1(hash);
}

// The copy of the image an index names, read: by the name of what it holds,
// or by the name versions before gave it; `name` tells which (the first when
// neither is there).
std::optional<ByteArray> ReadBase(const StoreFolder& folder, const ContentId& id, QString& name) {
    name = BaseName(id);
    std::optional<ByteArray> base = folder.read(name, kMaxImageBytes);
    if (!base) {
        name = kLegacyBaseName;
        base = folder.read(name, kMaxImageBytes);
        if (!base) {
            name = BaseName(id);
        }
    }
    return base;
}

// Names of files a write has made, removed again unless the write got as far
// as its index.
class MadeFiles {
public:
    explicit MadeFiles(const StoreFolder& folder) : folder_(folder) {}
    ~MadeFiles() {
        for (const QString& name : names_) {
            folder_.remove(name);
        }
    }
    MadeFiles(const MadeFiles&) = delete;
    MadeFiles& operator=(const MadeFiles&) = delete;

    void create(const QString& name, std::span<const std::uint8_t> bytes) {
        folder_.create(name, bytes);
        names_.append(name);
    }
    // The new index is in place: they stay.
    void keep() { names_.clear(); }

private:
    const StoreFolder& folder_;
    QStringList names_;
};

// Keeps what it takes to rebuild the tip, newBytes: a patch to it from the
// base in the index, or a new base. Returns the name of the base the index
// then names.
QString KeepTip(const StoreFolder& folder, RestorePointIndex& index,
                std::span<const std::uint8_t> newBytes, ContentId newId, MadeFiles& made) {
    index.tip = newId;
    if (index.base.size > 0) {
        QString name;
        std::optional<ByteArray> base;
        bool damaged = false;
        try {
            base = ReadBase(folder, index.base, name);
            // What it holds, from the new bytes' CRC-32 and the few
            // stretches where it differs from them.
            damaged = base && ContentIdOf(*base, newBytes, newId) != index.base;
        } catch (const Error&) {
            // A folder, a named pipe or a link at its name; unreadable.
            damaged = true;
        }
        if (damaged) {
            folder.setAside(name);
        } else if (base) {
            const ByteArray patch = MakePatch(*base, newBytes, index.base.crc, newId.crc);
            // Far from the base, a new base costs less than the patch.
            if (patch.size() <= std::min<std::size_t>(newBytes.size() / 4, kMebibyte)) {
                index.tipPatch = patch;
                return name;
            }
        }
    }
    QString name = BaseName(newId);
    made.create(name, newBytes);
    index.base = newId;
    index.tipPatch.clear();
    return name;
}

// The image's bytes before and after the write being recorded, and what
// identifies them.
struct Write {
    std::span<const std::uint8_t> old;
    ContentId oldId;
    std::span<const std::uint8_t> now;
    ContentId newId;
};

// Another program wrote the image since the newest point: that point's
// patch is made anew, from what the image holds now, so that the chain
// reaches it, given the bytes it leads back to. Without them, the older
// points cannot be reached any more, and they say so when asked.
void RepairNewest(RestorePointIndex& points, const Write& write,
                  const std::optional<ByteArray>& newestBefore, qint64& nextId, MadeFiles& made) {
    if (!newestBefore) {
        return;
    }
    std::optional<ByteArray> patch;
    try {
        patch =
            MakePatch(write.old, *newestBefore, write.oldId.crc, points.points.first().before.crc);
    } catch (const Error&) {
    }
    if (patch) {
        RestorePoint& newest = points.points.first();
        newest.id = nextId++;
        made.create(PatchName(newest.id), *patch);
        newest.source = write.oldId;
        newest.patchBytes = static_cast<qint64>(patch->size());
    }
}

// Adds the write's point, newest, under the id given: a patch from the new
// bytes back to the old. The layout, when given, names the phases that
// change. Returns the id.
qint64 AddPoint(RestorePointIndex& points, const Write& write, qint64 id, const QString& what,
                const RomLayout* layout, MadeFiles& made) {
    RestorePoint point;
    point.id = id;
    point.time = QDateTime::currentDateTimeUtc();
    point.what = what;
    point.phases = layout != nullptr ? ChangedPhases(*layout, write.old, write.now) : QList<int>{};
    point.before = write.oldId;
    point.source = write.newId;
    const ByteArray patch = MakePatch(write.now, write.old, point.source.crc, write.oldId.crc);
    point.patchBytes = static_cast<qint64>(patch.size());
    made.create(PatchName(point.id), patch);
    points.points.prepend(point);
    return id;
}

// Drops points to keep within the limits: the oldest go first; the newest
// always stays.
void Trim(RestorePointIndex& points, const RestorePointLimits& limits) {
    qint64 total = points.base.size;
    for (const RestorePoint& kept : points.points) {
        total += kept.patchBytes;
    }
    while (points.points.size() > 1 &&
           (points.points.size() > limits.maxPoints || total > limits.maxBytes)) {
        total -= points.points.takeLast().patchBytes;
    }
}

// Removes the store's files among `names` that the index, whose own file and
// base are `named`, does not name: what the old index alone named, and what
// writers that were stopped left.
void RemoveUnnamed(const StoreFolder& folder, const QStringList& names,
                   const RestorePointIndex& points, QSet<QString> named) {
    for (const RestorePoint& kept : points.points) {
        named.insert(PatchName(kept.id));
    }
    for (const QString& name : names) {
        if (!named.contains(name) && IsStoreFileName(name)) {
            folder.remove(name);
        }
    }
}

} // namespace

QString CanonicalImagePath(const QString& imagePath) {
    const QFileInfo info(imagePath);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

RestorePointStore::RestorePointStore(const QString& userDataFolder, const QString& imagePath,
                                     RestorePointLimits limits)
    : userDataFolder_(userDataFolder), ownFolder_(OwnFolderFor(imagePath)),
      folder_(userDataFolder + u'/' + ownFolder_), imagePath_(CanonicalImagePath(imagePath)),
      limits_(limits) {}

QString RestorePointStore::FolderFor(const QString& userDataFolder, const QString& imagePath) {
    return userDataFolder + u'/' + OwnFolderFor(imagePath);
}

RestorePointIndex RestorePointStore::index() const {
    const StoreFolder folder(userDataFolder_, ownFolder_, StoreFolder::Use::Read);
    return index(folder, IndexNames(folder.fileNames()));
}

QString RestorePointStore::indexPath() const {
    const StoreFolder folder(userDataFolder_, ownFolder_, StoreFolder::Use::Read);
    const QStringList names = IndexNames(folder.fileNames());
    return folder.filePath(names.isEmpty() ? IndexName(0) : names.first());
}

RestorePointIndex RestorePointStore::index(const StoreFolder& folder,
                                           const QStringList& names) const {
    // The newest whole index counts: a writer that was stopped may have left
    // a newer one cut short.
    std::optional<Error> refusal;
    for (const QString& name : names) {
        try {
            const std::optional<ByteArray> bytes = folder.read(name, kMaxRestorePointIndexBytes);
            if (!bytes) {
                continue;
            }
            RestorePointIndex index = DecodeRestorePointIndex(*bytes, folder.filePath(name));
            if (index.imagePath != imagePath_) {
                throw Error(
                    QCoreApplication::translate("brickyard::Errors",
                                                "The restore points in %1 belong to %2, not to %3.")
                        .arg(DisplayPath(folder_), DisplayPath(index.imagePath),
                             DisplayPath(imagePath_)));
            }
            return index;
        } catch (const Error& error) {
            if (!refusal) {
                refusal = error;
            }
        }
    }
    if (refusal) {
        throw *refusal;
    }
    return RestorePointIndex{imagePath_, {}, {}, {}, {}};
}

ByteArray RestorePointStore::chainStart(const StoreFolder& folder,
                                        const RestorePointIndex& index) const {
    const ContentId wanted = index.points.first().source;
    if (QFileInfo(imagePath_).isFile()) {
        ByteArray now = ReadWholeFile(imagePath_, kMaxImageBytes);
        if (ContentIdOf(now) == wanted) {
            return now;
        }
    }
    QString name;
    try {
        if (const std::optional<ByteArray> base = ReadBase(folder, index.base, name)) {
            if (ContentIdOf(*base) == wanted) {
                return *base;
            }
            if (!index.tipPatch.empty()) {
                ByteArray tip = ApplyBpsPatch(*base, index.tipPatch);
                if (ContentIdOf(tip) == wanted) {
                    return tip;
                }
            }
        }
    } catch (const Error&) {
        // Told below.
    }
    throw Error(QCoreApplication::translate(
                    "brickyard::Errors",
                    "The restore points of %1 are unavailable: the image has changed "
                    "since Brickyard last wrote it, and the copy of what it wrote (%2) "
                    "is missing or damaged.")
                    .arg(DisplayPath(imagePath_), DisplayPath(folder.filePath(name))));
}

RestorePointStore::Versions RestorePointStore::versions(int number) const {
    const StoreFolder folder(userDataFolder_, ownFolder_, StoreFolder::Use::Read);
    return versions(folder, index(folder, IndexNames(folder.fileNames())), number);
}

RestorePointStore::Versions RestorePointStore::versions(const StoreFolder& folder,
                                                        const RestorePointIndex& points,
                                                        int number) const {
    if (number < 1 || number > points.points.size()) {
        // Core texts have no plural forms of their own (the command-line
        // tool loads none): one point is said in words of its own.
        const QString image = DisplayPath(imagePath_);
        throw Error(
            points.points.size() == 1
                ? QCoreApplication::translate("brickyard::Errors",
                                              "%1 has 1 restore point; there is no point %2.")
                      .arg(image)
                      .arg(number)
                : QCoreApplication::translate("brickyard::Errors",
                                              "%1 has %2 restore points; there is no point %3.")
                      .arg(image)
                      .arg(points.points.size())
                      .arg(number));
    }
    Versions versions;
    versions.before = chainStart(folder, points);
    for (int k = 1; k <= number; ++k) {
        const RestorePoint& point = points.points[k - 1];
        const auto unavailable = [&](const QString& why) {
            return Error(QCoreApplication::translate("brickyard::Errors",
                                                     "Restore point %1 of %2 is unavailable: %3")
                             .arg(number)
                             .arg(DisplayPath(imagePath_), why));
        };
        if (ContentIdOf(versions.before) != point.source) {
            throw unavailable(
                QCoreApplication::translate("brickyard::Errors",
                                            "the image was changed by another program before "
                                            "point %1, and what it held then was not kept.")
                    .arg(k));
        }
        const QString name = PatchName(point.id);
        const QString path = folder.filePath(name);
        ByteArray before;
        bool missing = false;
        try {
            const std::optional<ByteArray> patch = folder.read(name, kMaxPointFileBytes);
            missing = !patch;
            if (patch) {
                before = ApplyBpsPatch(versions.before, *patch);
                if (ContentIdOf(before) != point.before) {
                    throw Error(QCoreApplication::translate(
                        "brickyard::Errors", "it makes other bytes than the index records."));
                }
            }
        } catch (const Error& error) {
            throw unavailable(QCoreApplication::translate(
                                  "brickyard::Errors", "the file of point %1, %2, is damaged: %3")
                                  .arg(k)
                                  .arg(DisplayPath(path), error.message()));
        }
        if (missing) {
            throw unavailable(QCoreApplication::translate("brickyard::Errors",
                                                          "the file of point %1, %2, is missing.")
                                  .arg(k)
                                  .arg(DisplayPath(path)));
        }
        versions.after = std::move(versions.before);
        versions.before = std::move(before);
    }
    return versions;
}

RestorePointIndex RestorePointStore::indexToExtend(const StoreFolder& folder,
                                                   const QStringList& indexNames,
                                                   bool& indexRead) const {
    indexRead = true;
    try {
        return index(folder, indexNames);
    } catch (const Error&) {
        // Kept for whoever wants to look, with the files it names; the
        // image's next points start anew.
        for (const QString& name : indexNames) {
            folder.setAside(name);
        }
        indexRead = false;
        return RestorePointIndex{imagePath_, {}, {}, {}, {}};
    }
}

std::optional<ByteArray> RestorePointStore::newestBefore(const StoreFolder& folder,
                                                         const RestorePointIndex& points) const {
    try {
        return versions(folder, points, 1).before;
    } catch (const Error&) {
        return std::nullopt;
    }
}

void RestorePointStore::record(std::span<const std::uint8_t> newBytes, const QString& what,
                               const RomLayout* layout) {
    if (!QFileInfo(imagePath_).isFile()) {
        return;
    }
    try {
        StoreFolder folder(userDataFolder_, ownFolder_, StoreFolder::Use::Write);
        // Never removed: a lock on a file that another writer could remove
        // would lock nothing.
        folder.lock(kLockName);
        ByteArray old = ReadWholeFile(imagePath_, kMaxImageBytes);
        if (std::equal(old.begin(), old.end(), newBytes.begin(), newBytes.end())) {
            return;
        }

        const QStringList names = folder.fileNames();
        bool indexRead = true;
        RestorePointIndex points = indexToExtend(folder, IndexNames(names), indexRead);
        MadeFiles made(folder);
        const ContentId newId = ContentIdOf(newBytes);
        const Write write{old, ContentIdOf(old, newBytes, newId), newBytes, newId};
        // Ids only grow: every file this write makes has a name the index in
        // place does not use.
        qint64 nextId = points.points.isEmpty() ? 1 : points.points.first().id + 1;
        if (!points.points.isEmpty() && points.points.first().source != write.oldId) {
            RepairNewest(points, write, newestBefore(folder, points), nextId, made);
        }
        const qint64 id = AddPoint(points, write, nextId, what, layout, made);
        // Let go before the base is read: with two images held at once, the
        // allocator would give their memory back to the system and take it
        // anew, page by page, on every save.
        ByteArray().swap(old);
        const QString baseName = KeepTip(folder, points, newBytes, newId, made);
        Trim(points, limits_);
        const QString newIndex = IndexName(id);
        made.create(newIndex, EncodeRestorePointIndex(points));
        made.keep();

        // From here on the new index counts, whatever happens. Of an index
        // set aside, nothing is taken.
        if (indexRead) {
            RemoveUnnamed(folder, names, points, {newIndex, baseName});
        }
    } catch (const Error& error) {
        throw Error(QCoreApplication::translate("brickyard::Errors",
                                                "Cannot record a restore point for %1: %2")
                        .arg(DisplayPath(imagePath_), error.message()));
    }
}

void RecordRestorePoint(const RestorePointSettings& settings, const QString& imagePath,
                        std::span<const std::uint8_t> newBytes, const QString& what,
                        const RomLayout* layout) {
    if (settings.userDataFolder.isEmpty()) {
        return;
    }
    RestorePointStore(settings.userDataFolder, imagePath, settings.limits)
        .record(newBytes, what, layout);
}

} // namespace brickyard
