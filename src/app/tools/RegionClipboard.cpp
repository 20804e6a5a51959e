#include "app/tools/RegionClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace brickyard {

void PutRegionOnClipboard(const GridRegion& region) {
    const QString text = RegionToText(region);
    auto* mime = new QMimeData;
    mime->setData(kRegionMimeType, text.toUtf8());
    mime->setText(text);
    QGuiApplication::clipboard()->setMimeData(mime);
}

std::optional<GridRegion> RegionOnClipboard() {
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    if (mime == nullptr) {
        return std::nullopt;
    }
    if (mime->hasFormat(kRegionMimeType)) {
        // Another program may put anything under our type: a long one is
        // refused before it is decoded.
        const QByteArray data = mime->data(kRegionMimeType);
        return data.size() <= kMaxRegionText ? RegionFromText(QString::fromUtf8(data))
                                             : std::nullopt;
    }
    return mime->hasText() ? RegionFromText(mime->text()) : std::nullopt;
}

} // namespace brickyard
