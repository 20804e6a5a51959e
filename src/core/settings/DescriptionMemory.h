#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace brickyard {

class IniFile;

// The description chosen for each image, by the image's path, most recent
// first: an image keeps its description once edited, when it no longer
// names the image's CRC-32. Kept in the settings file as pairs of keys
// DescribedImage<n> and Description<n> (n from 1), at most kMaxImages.
class DescriptionMemory {
public:
    static constexpr int kMaxImages = 32;

    // Empty when none was chosen for the image.
    QString descriptionFor(const QString& image) const;
    // The image's description, now the most recent; an empty one forgets the
    // image. Whether anything changed.
    bool remember(const QString& image, const QString& description);

    void read(const IniFile& ini, QStringView section);
    // Writes every pair and removes the keys of pairs no longer kept.
    void write(IniFile& ini, QStringView section) const;

    friend bool operator==(const DescriptionMemory&, const DescriptionMemory&) = default;

private:
    struct Entry {
        QString image;
        QString description;
        friend bool operator==(const Entry&, const Entry&) = default;
    };
    QList<Entry> entries_;
};

} // namespace brickyard
