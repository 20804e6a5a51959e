#include "core/history/RestorePointStore.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/Error.h"
#include "core/files/FileIO.h"
#include "core/files/FileLock.h"
#include "core/patch/BpsPatch.h"
#include "core/rom/LevelCodec.h"
#include "core/rom/RomLayout.h"

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <sys/stat.h>
#endif

namespace brickyard {
namespace {

const QString kIndexPrefix = QStringLiteral("index-");
const QString kBaseName = QStringLiteral("base");
const QString kLockName = QStringLiteral("lock");
// A patch from another point's bytes to this one's is never larger than the
// image it makes, plus its framing.
constexpr qint64 kMaxPointFileBytes = kMaxImageBytes + kMebibyte;

// Writes a file of the store. They are not synced to the disk: a point lost
// to a power cut costs that point only, and every file is checked when read.
void WriteNewStoreFile(const QString& path, std::span<const std::uint8_t> bytes) {
    QFile file(path);
    const auto size = static_cast<qint64>(bytes.size());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(bytes.data()), size) != size || !file.flush()) {
        const QString reason = file.errorString();
        file.close();
        QFile::remove(path);
        throw Error(QCoreApplication::translate("brickyard::Errors", "cannot write %1: %2")
                        .arg(DisplayPath(path), reason));
    }
}

// Files that replace others are written whole to a temporary name and renamed
// over: a crash leaves the old file or the new, never half of one.
void WriteStoreFile(const QString& path, std::span<const std::uint8_t> bytes) {
    const QString temporary = path + QStringLiteral(".new");
    QFile file(temporary);
    const auto size = static_cast<qint64>(bytes.size());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(bytes.data()), size) != size || !file.flush()) {
        const QString reason = file.errorString();
        file.close();
        QFile::remove(temporary);
        throw Error(QCoreApplication::translate("brickyard::Errors", "cannot write %1: %2")
                        .arg(DisplayPath(path), reason));
    }
    file.close();
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(temporary).toStdString(),
                            QFile::encodeName(path).toStdString(), error);
    if (error) {
        QFile::remove(temporary);
        throw Error(QCoreApplication::translate("brickyard::Errors", "cannot write %1: %2")
                        .arg(DisplayPath(path), QString::fromLocal8Bit(error.message())));
    }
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

// The names of the files (or links to files) in the folder that begin with
// the prefix, in any case. The folder holds a file for each point: QDir
// would look up each one's details and match each name against a pattern
// compiled anew, where the names alone tell.
QStringList FilesNamedLike(const QString& folder, const QString& prefix) {
    QStringList names;
#ifdef Q_OS_UNIX
    const QByteArray path = QFile::encodeName(folder);
    DIR* entries = ::opendir(path.constData());
    if (entries == nullptr) {
        return names;
    }
    while (const dirent* entry = ::readdir(entries)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (!name.startsWith(prefix, Qt::CaseInsensitive)) {
            continue;
        }
        struct stat status {};
        if (entry->d_type == DT_REG ||
            ((entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) &&
             ::stat((path + '/' + entry->d_name).constData(), &status) == 0 &&
             S_ISREG(status.st_mode))) {
            names.append(name);
        }
    }
    ::closedir(entries);
#else
    names = QDir(folder).entryList({prefix + u'*'}, QDir::Files | QDir::Hidden);
#endif
    return names;
}

} // namespace

QString CanonicalImagePath(const QString& imagePath) {
    const QFileInfo info(imagePath);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

QList<int> ChangedPhases(const RomLayout& layout, std::span<const std::uint8_t> a,
                         std::span<const std::uint8_t> b) {
    QList<int> phases;
    const int count = std::clamp(layout.NumberOfLevels, 0, kMaxLevels);
    for (int phase = 0; phase < count; ++phase) {
        const auto offset = layout.LevelOffsets[static_cast<std::size_t>(phase)];
        if (offset < 0) {
            continue;
        }
        const auto at = static_cast<std::size_t>(offset);
        if (at + kLevelBytes > a.size() || at + kLevelBytes > b.size()) {
            continue;
        }
        if (!std::equal(a.begin() + static_cast<std::ptrdiff_t>(at),
                        a.begin() + static_cast<std::ptrdiff_t>(at + kLevelBytes),
                        b.begin() + static_cast<std::ptrdiff_t>(at))) {
            phases.append(phase);
        }
    }
    return phases;
}

RestorePointStore::RestorePointStore(const QString& userDataFolder, const QString& imagePath,
                                     RestorePointLimits limits)
    : folder_(FolderFor(userDataFolder, imagePath)), imagePath_(CanonicalImagePath(imagePath)),
      limits_(limits) {}

QString RestorePointStore::FolderFor(const QString& userDataFolder, const QString& imagePath) {
    const QByteArray hash =
        QCryptographicHash::hash(CanonicalImagePath(imagePath).toUtf8(), QCryptographicHash::Sha256)
            .toHex()
            .left(32);
    return userDataFolder + QStringLiteral("/RestorePoints/") + QString::fromLatin1(hash);
}

QStringList RestorePointStore::indexFiles() const {
    QList<std::pair<qint64, QString>> numbered;
    for (const QString& name : FilesNamedLike(folder_, kIndexPrefix)) {
        bool ok = false;
        const qint64 number = name.mid(kIndexPrefix.size()).toLongLong(&ok);
        if (ok) {
            numbered.append({number, folder_ + u'/' + name});
        }
    }
    std::sort(numbered.begin(), numbered.end(), std::greater<>());
    QStringList files;
    for (const auto& entry : numbered) {
        files.append(entry.second);
    }
    return files;
}

QString RestorePointStore::indexPath() const {
    const QStringList files = indexFiles();
    return files.isEmpty() ? folder_ + u'/' + kIndexPrefix + u'0' : files.first();
}

QString RestorePointStore::basePath() const {
    return folder_ + u'/' + kBaseName;
}

QString RestorePointStore::patchPath(qint64 id) const {
    return folder_ + QStringLiteral("/%1.bps").arg(id);
}

RestorePointIndex RestorePointStore::index(const QStringList& files) const {
    // The newest whole index counts: a crash may have cut a newer one short.
    std::optional<Error> refusal;
    for (const QString& path : files) {
        try {
            RestorePointIndex index =
                DecodeRestorePointIndex(ReadWholeFile(path, kMaxRestorePointIndexBytes), path);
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

ByteArray RestorePointStore::chainStart(const RestorePointIndex& index) const {
    const ContentId wanted = index.points.first().source;
    if (QFileInfo(imagePath_).isFile()) {
        ByteArray now = ReadWholeFile(imagePath_, kMaxImageBytes);
        if (ContentIdOf(now) == wanted) {
            return now;
        }
    }
    try {
        if (QFileInfo::exists(basePath())) {
            ByteArray base = ReadWholeFile(basePath(), kMaxImageBytes);
            if (ContentIdOf(base) == wanted) {
                return base;
            }
            if (!index.tipPatch.empty()) {
                ByteArray tip = ApplyBpsPatch(base, index.tipPatch);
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
                    .arg(DisplayPath(imagePath_), DisplayPath(basePath())));
}

void RestorePointStore::keepTip(RestorePointIndex& index, std::span<const std::uint8_t> newBytes,
                                ContentId newId) const {
    index.tip = newId;
    if (QFileInfo::exists(basePath()) && index.base.size > 0) {
        const ByteArray base = ReadWholeFile(basePath(), kMaxImageBytes);
        // The base's CRC-32 as the index records it: a base damaged since
        // is found when the patch is applied, which checks it.
        if (static_cast<qint64>(base.size()) == index.base.size) {
            const ByteArray patch = MakePatch(base, newBytes, index.base.crc, newId.crc);
            // Far from the base, a new base costs less than the patch.
            if (patch.size() <= std::min<std::size_t>(newBytes.size() / 4, kMebibyte)) {
                index.tipPatch = patch;
                return;
            }
        }
    }
    WriteStoreFile(basePath(), newBytes);
    index.base = index.tip;
    index.tipPatch.clear();
}

RestorePointStore::Versions RestorePointStore::versions(int number) const {
    const RestorePointIndex points = index();
    if (number < 1 || number > points.points.size()) {
        throw Error(QCoreApplication::translate("brickyard::Errors",
                                                "%1 has %2 restore points; there is no point %3.")
                        .arg(DisplayPath(imagePath_))
                        .arg(points.points.size())
                        .arg(number));
    }
    Versions versions;
    versions.before = chainStart(points);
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
        const QString path = patchPath(point.id);
        if (!QFileInfo::exists(path)) {
            throw unavailable(QCoreApplication::translate("brickyard::Errors",
                                                          "the file of point %1, %2, is missing.")
                                  .arg(k)
                                  .arg(DisplayPath(path)));
        }
        try {
            const ByteArray patch = ReadWholeFile(path, kMaxPointFileBytes);
            ByteArray before = ApplyBpsPatch(versions.before, patch);
            if (ContentIdOf(before) != point.before) {
                throw Error(QCoreApplication::translate(
                    "brickyard::Errors", "it makes other bytes than the index records."));
            }
            versions.after = std::move(versions.before);
            versions.before = std::move(before);
        } catch (const Error& error) {
            throw unavailable(QCoreApplication::translate(
                                  "brickyard::Errors", "the file of point %1, %2, is damaged: %3")
                                  .arg(k)
                                  .arg(DisplayPath(path), error.message()));
        }
    }
    return versions;
}

void RestorePointStore::record(std::span<const std::uint8_t> newBytes, const QString& what,
                               const RomLayout* layout) {
    if (!QFileInfo(imagePath_).isFile()) {
        return;
    }
    const auto fail = [this](const QString& reason) {
        return Error(QCoreApplication::translate("brickyard::Errors",
                                                 "Cannot record a restore point for %1: %2")
                         .arg(DisplayPath(imagePath_), reason));
    };
    if (!QDir().mkpath(folder_)) {
        throw fail(QCoreApplication::translate("brickyard::Errors", "cannot create folder %1")
                       .arg(DisplayPath(folder_)));
    }
    // Never removed: a lock on a file that another writer could remove
    // would lock nothing.
    const QString lockPath = folder_ + u'/' + kLockName;
    QFile lockFile(lockPath);
    if (!lockFile.open(QIODevice::Append)) {
        throw fail(QCoreApplication::translate("brickyard::Errors", "cannot create %1: %2")
                       .arg(DisplayPath(lockPath), lockFile.errorString()));
    }
    lockFile.close();
    const FileLock lock(lockPath);
    ByteArray old = ReadWholeFile(imagePath_, kMaxImageBytes);
    if (std::equal(old.begin(), old.end(), newBytes.begin(), newBytes.end())) {
        return;
    }

    const QStringList oldIndexes = indexFiles();
    RestorePointIndex points{imagePath_, {}, {}, {}, {}};
    try {
        points = index(oldIndexes);
    } catch (const Error&) {
        // Kept for whoever wants to look; the image's next points start anew.
        for (const QString& path : oldIndexes) {
            QFile::remove(path + QStringLiteral(".damaged"));
            QFile::rename(path, path + QStringLiteral(".damaged"));
        }
    }

    try {
        const ContentId newId = ContentIdOf(newBytes);
        const ContentId oldId = ContentIdOf(old, newBytes, newId);
        // Another program wrote the image since the newest point: that point's
        // patch is made anew from what the image holds now, so that the chain
        // reaches it. Without the bytes it started from, the older points
        // cannot be reached any more, and they say so when asked.
        if (!points.points.isEmpty() && points.points.first().source != oldId) {
            try {
                const ByteArray before = versions(1).before;
                const ByteArray patch =
                    MakePatch(old, before, oldId.crc, points.points.first().before.crc);
                WriteStoreFile(patchPath(points.points.first().id), patch);
                points.points.first().source = oldId;
                points.points.first().patchBytes = static_cast<qint64>(patch.size());
            } catch (const Error&) {
            }
        }

        RestorePoint point;
        point.id = points.points.isEmpty() ? 1 : points.points.first().id + 1;
        point.time = QDateTime::currentDateTimeUtc();
        point.what = what;
        point.phases = layout != nullptr ? ChangedPhases(*layout, old, newBytes) : QList<int>{};
        point.before = oldId;
        point.source = newId;
        const ByteArray patch = MakePatch(newBytes, old, point.source.crc, oldId.crc);
        point.patchBytes = static_cast<qint64>(patch.size());
        // A new name: the index names it only once it is whole.
        WriteNewStoreFile(patchPath(point.id), patch);
        points.points.prepend(point);
        // Let go before the base is read: with two images held at once, the
        // allocator would give their memory back to the system and take it
        // anew, page by page, on every save.
        ByteArray().swap(old);
        keepTip(points, newBytes, newId);

        // The oldest go first; the newest always stays.
        QList<qint64> dropped;
        qint64 total = points.base.size;
        for (const RestorePoint& kept : points.points) {
            total += kept.patchBytes;
        }
        while (points.points.size() > 1 &&
               (points.points.size() > limits_.maxPoints || total > limits_.maxBytes)) {
            total -= points.points.last().patchBytes;
            dropped.append(points.points.takeLast().id);
        }
        const QString newIndex = folder_ + u'/' + kIndexPrefix + QString::number(point.id);
        WriteNewStoreFile(newIndex, EncodeRestorePointIndex(points));
        // What the new index no longer needs.
        for (const QString& path : oldIndexes) {
            if (path != newIndex) {
                QFile::remove(path);
            }
        }
        for (qint64 id : dropped) {
            QFile::remove(patchPath(id));
        }
    } catch (const Error& error) {
        throw fail(error.message());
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
