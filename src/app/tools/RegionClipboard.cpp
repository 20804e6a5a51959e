#include "app/tools/RegionClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace brickyard {

namespace {

// The clipboard's text under our type, or its plain text; nothing for
// anything else.
std::optional<QString> ClipboardRegionText() {
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    if (mime == nullptr) {
        return std::nullopt;
    }
    if (mime->hasFormat(kRegionMimeType)) {
        // Another program may put anything under our type: a long one is
        // refused before it is decoded.
        const QByteArray data = mime->data(kRegionMimeType);
        return data.size() <= kMaxRegionText ? std::optional(QString::fromUtf8(data))
                                             : std::nullopt;
    }
    return mime->hasText() ? std::optional(mime->text()) : std::nullopt;
}

} // namespace

void PutRegionOnClipboard(const GridRegion& region, std::optional<QPoint> origin) {
    const QString text = RegionToText(region, origin);
    auto* mime = new QMimeData;
    mime->setData(kRegionMimeType, text.toUtf8());
    mime->setText(text);
    QGuiApplication::clipboard()->setMimeData(mime);
}

std::optional<GridRegion> RegionOnClipboard() {
    const std::optional<QString> text = ClipboardRegionText();
    return text ? RegionFromText(*text) : std::nullopt;
}

std::optional<QPoint> RegionOriginOnClipboard() {
    const std::optional<QString> text = ClipboardRegionText();
    return text ? RegionOrigin(*text) : std::nullopt;
}

} // namespace brickyard
