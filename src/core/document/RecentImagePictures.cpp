#include "core/document/RecentImagePictures.h"

#include <exception>

#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QThreadPool>

#include "core/document/FirstPhasePicture.h"

namespace brickyard {

// Where a read on the pool delivers its picture: to the owner while it
// lives. The lock keeps the owner from going while a read hands a picture
// over; once it has gone, what was handed over is dropped with it.
struct RecentImagePictures::Inbox {
    QMutex mutex;
    RecentImagePictures* owner = nullptr;
};

RecentImagePictures::RecentImagePictures(QThreadPool* pool, QObject* parent)
    : QObject(parent), pool_(pool != nullptr ? pool : QThreadPool::globalInstance()),
      inbox_(std::make_shared<Inbox>()) {
    inbox_->owner = this;
}

RecentImagePictures::~RecentImagePictures() {
    const QMutexLocker lock(&inbox_->mutex);
    inbox_->owner = nullptr;
}

std::optional<QImage> RecentImagePictures::picture(const QString& path,
                                                   const QString& descriptionPath,
                                                   const NESColourTable& colours) {
    const std::optional<FileStamp> image = StampOf(path);
    if (!image) {
        return QImage();
    }
    const Source source{*image, descriptionPath, StampOf(descriptionPath), colours};
    const auto kept = kept_.constFind(path);
    if (kept != kept_.cend() && kept->source == source) {
        return kept->picture;
    }
    if (reading_.contains(path)) {
        return std::nullopt;
    }
    reading_.insert(path);
    pool_->start([inbox = inbox_, path, source] {
        {
            const QMutexLocker lock(&inbox->mutex);
            if (inbox->owner == nullptr) {
                return;
            }
        }
        // Kept under the stamp of the file read; one that could not be read
        // at all under the stamp it was asked with, so that it is not asked
        // for again until it changes.
        Source made = source;
        QImage picture;
        try {
            const FirstPhasePicture read =
                ReadFirstPhasePicture(path, source.descriptionPath, source.colours);
            made.image = read.stamp;
            picture =
                read.picture.scaled(kPictureSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        } catch (const std::exception&) {
            // An image that does not open has no picture; opening it says why.
            picture = QImage();
        }
        const QMutexLocker lock(&inbox->mutex);
        if (RecentImagePictures* owner = inbox->owner) {
            QMetaObject::invokeMethod(
                owner, [owner, path, made, picture] { owner->take(path, made, picture); },
                Qt::QueuedConnection);
        }
    });
    return std::nullopt;
}

void RecentImagePictures::keepOnly(const QStringList& paths) {
    kept_.removeIf([&paths](const auto& kept) { return !paths.contains(kept.key()); });
}

void RecentImagePictures::take(const QString& path, const Source& source, const QImage& picture) {
    reading_.remove(path);
    kept_.insert(path, {source, picture});
    emit pictureReady(path);
}

} // namespace brickyard
