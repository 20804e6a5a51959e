#pragma once

#include <memory>
#include <optional>

#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>

#include "core/files/FileIO.h"
#include "core/graphics/LevelRenderer.h"
#include "core/graphics/NesColours.h"

class QThreadPool;

namespace brickyard {

// The start page's pictures of recent images: each image's first phase made
// small. They are read and drawn on a thread pool, so that the page shows
// at once and each picture follows as it is made, and kept while the image
// file, the description and the colours stay as they were, so that showing
// the page again reads nothing.
class RecentImagePictures : public QObject {
    Q_OBJECT
public:
    // A quarter of the level picture: enough to tell phases apart.
    static constexpr QSize kPictureSize{kLevelWidth / 4, kLevelHeight / 4};

    // Reads on the pool, by default Qt's shared one.
    explicit RecentImagePictures(QThreadPool* pool = nullptr, QObject* parent = nullptr);
    // Reads still under way are dropped when they end; those not begun are
    // never begun.
    ~RecentImagePictures() override;
    RecentImagePictures(const RecentImagePictures&) = delete;
    RecentImagePictures& operator=(const RecentImagePictures&) = delete;

    // The picture of the image at the path as its file is now, drawn with
    // the description and the colours; a null image when there is none (the
    // image would not open, or no file is there). Nothing when no picture is
    // kept for the file as it is: then it is read in the background (once,
    // however often this is asked meanwhile) and pictureReady(path) follows,
    // after which asking again gives it.
    std::optional<QImage> picture(const QString& path, const QString& descriptionPath,
                                  const NESColourTable& colours);

    // Forgets the pictures of every image but these.
    void keepOnly(const QStringList& paths);

signals:
    void pictureReady(const QString& path);

private:
    // What a picture was made from.
    struct Source {
        FileStamp image;
        QString descriptionPath;
        std::optional<FileStamp> description;
        NESColourTable colours{};

        friend bool operator==(const Source&, const Source&) = default;
    };
    struct Kept {
        Source source;
        QImage picture;
    };
    struct Inbox;

    void take(const QString& path, const Source& source, const QImage& picture);

    QThreadPool* pool_;
    std::shared_ptr<Inbox> inbox_;
    QHash<QString, Kept> kept_;
    // The images being read.
    QSet<QString> reading_;
};

} // namespace brickyard
