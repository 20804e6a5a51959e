#pragma once

#include <cstdint>
#include <span>

#include <QString>
#include <QStringList>

namespace brickyard {

// Why a description was taken for an image.
enum class DescriptionMatch {
    // The user named it for this run (brickyard-cli --description).
    Given,
    // Chosen for this image before, by hand or when it named the image, and
    // remembered for the image's path: an edited image keeps it.
    Remembered,
    // It names the image's size and CRC-32.
    Crc,
    // It names the image's size, and its layout fits the image.
    Size,
    // None names the image: the default description, which may have been
    // made for another image.
    Fallback,
};

struct DescriptionChoice {
    QString path;
    DescriptionMatch match = DescriptionMatch::Fallback;
};

// The descriptions of the data folder, the *.ini files of Data/: the default
// one (DescriptionFilePath) first, whether it exists or not, then the others
// by name.
QStringList DescriptionFiles(const QString& dataDir);

// The description to open the image with: `remembered` when it names a file
// whose layout fits the image; else the first of DescriptionFiles that names
// the image's size and CRC-32 (DescribedImage); else the first that names
// its size and whose layout fits the image; else the default one. A
// description that cannot be read is passed over.
DescriptionChoice ChooseDescription(std::span<const std::uint8_t> image, const QString& dataDir,
                                    const QString& remembered = {});

} // namespace brickyard
