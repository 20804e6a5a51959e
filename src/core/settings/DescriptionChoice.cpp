/*
 * Decides which description file an image is opened with. ChooseDescription first tries the
 * remembered file, then loads the data folder's descriptions once and goes over them in two
 * passes, from the stronger match to the weaker, before settling for the default path. The helpers
 * turn a file that cannot be read, or a layout that cannot be parsed, into a plain "no", so that
 * one bad description does not stop the search.
 */
#include "core/settings/DescriptionChoice.h"

#include <optional>

#include <QDir>
#include <QFileInfo>

#include "core/Error.h"
#include "core/files/FileLimits.h"
#include "core/rom/DescribedImage.h"
#include "core/rom/IniFile.h"
#include "core/rom/LayoutCheck.h"
#include "core/rom/RomDescription.h"
#include "core/settings/ProgramFiles.h"

namespace brickyard {
namespace {

// A description as the choice weighs it.
struct Candidate {
    QString path;
    // Kept parsed, so that both passes use one load of the file.
    IniFile ini;
};

std::optional<Candidate> ReadCandidate(const QString& path) {
    // Needed because the default path is listed even when no such file exists, and loading a
    // missing file gives an empty description instead of an error.
    if (!QFileInfo(path).isFile()) {
        return std::nullopt;
    }
    try {
        return Candidate{path, IniFile::Load(path, kMaxDescriptionBytes)};
    } catch (const Error&) {
        return std::nullopt;
    }
}

bool LayoutFits(const IniFile& description, std::span<const std::uint8_t> image) {
    try {
        return CheckLayout(ReadROMDescription(description), image).isEmpty();
    } catch (const Error&) {
        // A malformed hexadecimal value makes the layout reader throw, which counts as not
        // fitting.
        return false;
    }
}

} // namespace

QStringList DescriptionFiles(const QString& dataDir) {
    const QString fallback = DescriptionFilePath(dataDir);
    const QFileInfo fallbackInfo(fallback);
    QStringList files{fallback};
    const QDir folder = fallbackInfo.dir();
    const QStringList names =
        folder.entryList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names) {
        // The pattern finds the default file too. It already stands first and must not be listed
        // twice.
        if (name != fallbackInfo.fileName()) {
            files.append(folder.filePath(name));
        }
    }
    return files;
}

DescriptionChoice ChooseDescription(std::span<const std::uint8_t> image, const QString& dataDir,
                                    const QString& remembered) {
    if (!remembered.isEmpty()) {
        const std::optional<Candidate> chosen = ReadCandidate(remembered);
        // Only the layout is checked, since an edited image no longer has the CRC-32 it was chosen
        // by. If it does not fit, the search goes on as if nothing were remembered.
        if (chosen && LayoutFits(chosen->ini, image)) {
            return {remembered, DescriptionMatch::Remembered};
        }
    }
    std::vector<Candidate> candidates;
    for (const QString& path : DescriptionFiles(dataDir)) {
        if (std::optional<Candidate> candidate = ReadCandidate(path)) {
            candidates.push_back(std::move(*candidate));
        }
    }
    // This pass finishes before sizes alone are compared, so a CRC match in the last file beats a
    // size match in the first. The layout is not checked here.
    for (const Candidate& candidate : candidates) {
        if (ReadDescribedImage(candidate.ini).namesSizeAndCrc(image)) {
            return {candidate.path, DescriptionMatch::Crc};
        }
    }
    for (const Candidate& candidate : candidates) {
        if (ReadDescribedImage(candidate.ini).namesSize(image) &&
            LayoutFits(candidate.ini, image)) {
            return {candidate.path, DescriptionMatch::Size};
        }
    }
    // Returned without a check: the file may be missing or unreadable.
    return {DescriptionFilePath(dataDir), DescriptionMatch::Fallback};
}

} // namespace brickyard
