/*
 * Builds the start page and turns its buttons into signals, opening nothing itself. The
 * constructor leaves the recent list empty; showRecentImages fills it and replaces all of it on
 * every later call. Each file that is present gets a button with a grey box, then showPicture
 * tries to put the real picture on it. A picture that is not there yet leaves the box, and
 * pictureReady runs showPicture again for that path. entries_ links paths to buttons and so
 * decides which late pictures still have a place.
 */
#include "app/views/StartPage.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/settings/ProgramFiles.h"
#include "core/settings/Settings.h"

namespace brickyard {
namespace {

// The grey box, the pictures and the icon size share this size, so an entry does not change its
// shape when its picture arrives.
constexpr QSize kThumbnailSize = RecentImagePictures::kPictureSize;

// The picture beside a recent image; a grey box while it is read, and when
// it cannot be drawn.
QPixmap Thumbnail(const QImage& picture) {
    if (picture.isNull()) {
        QImage box(kThumbnailSize, QImage::Format_RGB32);
        box.fill(Qt::lightGray);
        return QPixmap::fromImage(box);
    }
    return QPixmap::fromImage(picture);
}

} // namespace

StartPage::StartPage(const Settings& settings, QWidget* parent)
    : QWidget(parent), settings_(settings) {
    setObjectName(QStringLiteral("pgStart"));
    connect(&pictures_, &RecentImagePictures::pictureReady, this, &StartPage::showPicture);
    auto* layout = new QVBoxLayout(this);

    auto* cmdOpenImage = new QPushButton(tr("Open Image..."), this);
    cmdOpenImage->setObjectName(QStringLiteral("cmdOpenImage"));
    // Only shows the key combination as text; the button itself gets no shortcut here.
    cmdOpenImage->setToolTip(QKeySequence(Qt::CTRL | Qt::Key_O).toString(QKeySequence::NativeText));
    connect(cmdOpenImage, &QPushButton::clicked, this, &StartPage::openImageRequested);
    auto* cmdTryDemo = new QPushButton(tr("Try the Demo Image"), this);
    cmdTryDemo->setObjectName(QStringLiteral("cmdTryDemo"));
    connect(cmdTryDemo, &QPushButton::clicked, this, &StartPage::demoRequested);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdOpenImage);
    buttons->addWidget(cmdTryDemo);
    buttons->addStretch();
    layout->addLayout(buttons);

    auto* lblRecent = new QLabel(tr("Recent images:"), this);
    lblRecent->setObjectName(QStringLiteral("lblRecentImages"));
    layout->addWidget(lblRecent);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrRecentImages"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* list = new QWidget(scroll);
    recentList_ = new QVBoxLayout(list);
    recentList_->setContentsMargins(0, 0, 0, 0);
    recentList_->setSpacing(2);
    // The stretch stays the last item of the layout and pushes the entries to the top.
    // showRecentImages counts on it being there.
    recentList_->addStretch();
    scroll->setWidget(list);
    layout->addWidget(scroll, 1);

    auto* lblDropHint =
        new QLabel(tr("You can also drop an image (.nes) on this window to open it."), this);
    lblDropHint->setObjectName(QStringLiteral("lblDropHint"));
    lblDropHint->setWordWrap(true);
    layout->addWidget(lblDropHint);
}

void StartPage::showRecentImages() {
    // Cleared before the buttons are deleted, because the entries hold plain pointers to them.
    entries_.clear();
    // Stops at one item, the stretch: with three images the count is 4 and the loop runs three
    // times. A layout item does not own its widget, so both are deleted.
    while (recentList_->count() > 1) {
        QLayoutItem* item = recentList_->takeAt(0);
        delete item->widget();
        delete item;
    }
    pictures_.keepOnly(settings_.recentFiles());
    // Serves as both the row and the number in the object name. Missing files take a number too.
    int index = 0;
    for (const QString& path : settings_.recentFiles()) {
        const QFileInfo file(path);
        const bool present = file.isFile();
        auto* entry = new QToolButton(recentList_->parentWidget());
        entry->setObjectName(QStringLiteral("cmdRecent%1").arg(index));
        entry->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        entry->setAutoRaise(true);
        entry->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        entry->setIconSize(kThumbnailSize);
        entry->setIcon(Thumbnail(QImage()));
        const QString name = present ? file.fileName() : tr("%1 (missing)").arg(file.fileName());
        entry->setText(name + u'\n' + QDir::toNativeSeparators(file.absolutePath()));
        entry->setToolTip(QDir::toNativeSeparators(path));
        // A missing image shows greyed and cannot be chosen.
        entry->setEnabled(present);
        // The path is captured by value, since the loop's reference does not outlive this call.
        connect(entry, &QToolButton::clicked, this,
                [this, path] { emit recentImageRequested(path); });
        recentList_->insertWidget(index, entry);
        // Only plain files are read: a named pipe in the list must not block.
        if (present) {
            // Entered in the list before showPicture is called, which ignores any path it does not
            // find there.
            entries_.append({path, entry});
            showPicture(path);
        }
        ++index;
    }
    if (index == 0) {
        auto* none = new QLabel(tr("No images opened yet."), recentList_->parentWidget());
        none->setObjectName(QStringLiteral("lblNoRecentImages"));
        none->setEnabled(false);
        // Goes in ahead of the stretch, so the next refresh removes it just like an entry.
        recentList_->insertWidget(0, none);
    }
}

// Runs once for each present file as the list is built, and again from pictureReady.
void StartPage::showPicture(const QString& path) {
    const auto listed = [&path](const RecentEntry& entry) { return entry.path == path; };
    // A picture that came after the list changed is not asked for again.
    if (std::none_of(entries_.cbegin(), entries_.cend(), listed)) {
        return;
    }
    // Drawn with the description the image was last opened with.
    const QString chosen = settings_.descriptionFor(path);
    // With no description remembered for this image, the one in the data folder is used.
    const std::optional<QImage> picture = pictures_.picture(
        path, chosen.isEmpty() ? DescriptionFilePath(settings_.dataDir()) : chosen,
        settings_.colours());
    // No value means there is no picture to show yet, so the grey box stays. A null image inside
    // the optional is different: it goes on to Thumbnail, which turns it into a grey box.
    if (!picture) {
        return;
    }
    // Does not stop at the first match, so a path listed twice gets its picture on both buttons.
    for (const RecentEntry& entry : std::as_const(entries_)) {
        if (listed(entry)) {
            entry.button->setIcon(Thumbnail(*picture));
        }
    }
}

} // namespace brickyard
