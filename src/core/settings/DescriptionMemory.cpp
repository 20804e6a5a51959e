/*
 * Keeps the list of image and description pairs and carries it to and from numbered keys in a
 * settings section. Changes go through remember, which puts the newest pair first, and read
 * replaces the whole list. Both keep an image from appearing twice, so the lookup can stop at its
 * first hit. Paths are compared exactly as given.
 */
#include "core/settings/DescriptionMemory.h"

#include <algorithm>

#include "core/rom/IniFile.h"

namespace brickyard {
namespace {

QString ImageKey(int n) {
    return QStringLiteral("DescribedImage%1").arg(n);
}

QString DescriptionKey(int n) {
    return QStringLiteral("Description%1").arg(n);
}

} // namespace

QString DescriptionMemory::descriptionFor(const QString& image) const {
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [&image](const Entry& entry) { return entry.image == image; });
    return found != entries_.end() ? found->description : QString();
}

bool DescriptionMemory::remember(const QString& image, const QString& description) {
    // The change is made on a copy so that it can be compared with the old list. Remembering the
    // pair already in front returns false, while the same pair from further down moves up and
    // returns true.
    QList<Entry> entries = entries_;
    entries.removeIf([&image](const Entry& entry) { return entry.image == image; });
    if (!description.isEmpty()) {
        entries.prepend({image, description});
    }
    // The oldest pairs are at the end, so a 33rd image pushes out the one unused longest.
    entries = entries.mid(0, kMaxImages);
    if (entries == entries_) {
        return false;
    }
    entries_ = std::move(entries);
    return true;
}

void DescriptionMemory::read(const IniFile& ini, QStringView section) {
    entries_.clear();
    for (int n = 1; n <= kMaxImages; ++n) {
        const QString image = ini.value(section, ImageKey(n)).value_or(QString());
        const QString description = ini.value(section, DescriptionKey(n)).value_or(QString());
        const bool known =
            std::any_of(entries_.begin(), entries_.end(),
                        [&image](const Entry& entry) { return entry.image == image; });
        // Incomplete pairs are skipped and gaps close up: with pairs 1 and 3 present, the list
        // holds two, and the next write numbers them 1 and 2. Of two pairs for one image the first
        // wins, being the more recent.
        if (!image.isEmpty() && !description.isEmpty() && !known) {
            entries_.append({image, description});
        }
    }
}

void DescriptionMemory::write(IniFile& ini, QStringView section) const {
    // Runs over all the slots, not just the filled ones: if the list shrank from five to four, a
    // leftover fifth pair would come back at the next read.
    for (int n = 1; n <= kMaxImages; ++n) {
        const auto index = static_cast<qsizetype>(n - 1);
        if (index < entries_.size()) {
            ini.setValue(section, ImageKey(n), entries_[index].image);
            ini.setValue(section, DescriptionKey(n), entries_[index].description);
        } else {
            ini.removeValue(section, ImageKey(n));
            ini.removeValue(section, DescriptionKey(n));
        }
    }
}

} // namespace brickyard
