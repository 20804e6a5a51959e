#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include "core/document/RecentImagePictures.h"

class QToolButton;
class QVBoxLayout;

namespace brickyard {

class Settings;

// What the central area shows while no image is open: how to begin (open an
// image, try the demo), the recent images with a picture of each one's first
// phase, and the hint that an image can be dropped on the window. It only
// asks; the main window opens.
class StartPage : public QWidget {
    Q_OBJECT
public:
    StartPage(const Settings& settings, QWidget* parent);

    // Lists the recent images afresh, with their pictures as they are now
    // on disk: those kept from before at once, the others as they are read.
    void showRecentImages();

    // The page shares the window's central stack with the views, whose size
    // the window takes: a stack asks its pages' height for a width whenever
    // one of them has one, and the views' page has none, so this page's
    // wrapped texts would decide the window's height.
    bool hasHeightForWidth() const override { return false; }

signals:
    void openImageRequested();
    void demoRequested();
    void recentImageRequested(const QString& path);

private:
    struct RecentEntry {
        QString path;
        QToolButton* button = nullptr;
    };

    // Shows the picture of the image at the path on its entry, once there
    // is one for the file as it is now.
    void showPicture(const QString& path);

    const Settings& settings_;
    QVBoxLayout* recentList_ = nullptr;
    QList<RecentEntry> entries_;
    RecentImagePictures pictures_;
};

} // namespace brickyard
