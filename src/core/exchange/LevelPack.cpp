/*
 * Writes and reads a folder of numbered phase files and moves a pack to other phases. File names
 * and messages count phases from 1 while the map's keys count from 0, so the code adds or takes
 * off 1 wherever the two meet. Reading builds the whole pack before returning it, and an error on
 * the way throws the part-built pack away. Both the writing order and the shift in PlaceLevelPack
 * rest on the map being sorted by phase.
 */
#include "core/exchange/LevelPack.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "core/Error.h"
#include "core/Text.h"
#include "core/exchange/LevelDataFile.h"
#include "core/files/FileGroup.h"
#include "core/rom/RomLayout.h"

namespace brickyard {

// Pads to three digits, the form ReadLevelPack's pattern demands: index 6 gives 007 and index 99
// gives 100.
QString LevelPackFileName(int phase) {
    return QStringLiteral("phase-%1.wcd").arg(phase + 1, 3, 10, QLatin1Char('0'));
}

void WriteLevelPack(const QString& folder, const LevelPack& pack, const QStringList& inputs) {
    std::vector<GroupFile> files;
    files.reserve(pack.size());
    for (const auto& [phase, bytes] : pack) {
        files.push_back({LevelPackFileName(phase), EncodeLevelData(bytes)});
    }
    WriteFileGroup(folder, files, inputs);
}

LevelPack ReadLevelPack(const QString& folder) {
    const QFileInfo info(folder);
    if (folder.isEmpty() || !info.isDir()) {
        throw Error(
            QCoreApplication::translate("brickyard::Errors", "The folder %1 does not exist.")
                .arg(DisplayPath(folder)));
    }
    // Anchored at both ends, so that a name such as phase-001.wcd.bak is passed over. Letter case
    // is ignored, so PHASE-001.WCD counts.
    static const QRegularExpression name(QStringLiteral(R"(^phase-(\d{3})\.wcd$)"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QDir dir(folder);
    LevelPack pack;
    // Only the names are listed here: a folder of many other files costs no
    // reads, and at most kMaxLevels files are read.
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        const QRegularExpressionMatch match = name.match(entry);
        if (!match.hasMatch()) {
            continue;
        }
        const int number = match.captured(1).toInt();
        // The pattern lets 000 to 999 through, so the range needs a test of its own.
        if (number < 1 || number > kMaxLevels) {
            throw Error(QCoreApplication::translate(
                            "brickyard::Errors", "%1 names phase %2; phases are numbered 1 to %3.")
                            .arg(DisplayPath(entry))
                            .arg(number)
                            .arg(kMaxLevels));
        }
        // Can happen where file names differ by case: phase-001.wcd and PHASE-001.wcd are then two
        // files for one phase.
        if (pack.contains(number - 1)) {
            throw Error(QCoreApplication::translate("brickyard::Errors",
                                                    "Phase %1 has more than one file in %2.")
                            .arg(number)
                            .arg(DisplayPath(folder)));
        }
        const QString path = dir.filePath(entry);
        // A pack unpacked from elsewhere may lead anywhere through a link.
        if (QFileInfo(path).isSymLink()) {
            throw Error(QCoreApplication::translate(
                            "brickyard::Errors",
                            "%1 is a link; a level pack must hold its phase files themselves.")
                            .arg(DisplayPath(path)));
        }
        const LevelData level = ReadLevelFile(path);
        if (level.verdict != LevelData::Verdict::Accepted) {
            throw Error(
                QCoreApplication::translate("brickyard::Errors", "%1 is not a level data file: %2")
                    .arg(DisplayPath(path), kInvalidLevelDataHeaderMessage));
        }
        pack.emplace(number - 1, level.bytes);
    }
    if (pack.empty()) {
        throw Error(QCoreApplication::translate(
                        "brickyard::Errors", "The folder %1 holds no phase files (phase-001.wcd to "
                                             "phase-%2.wcd).")
                        .arg(DisplayPath(folder))
                        .arg(kMaxLevels, 3, 10, QLatin1Char('0')));
    }
    return pack;
}

LevelPack PlaceLevelPack(const LevelPack& pack, int first, int phaseCount) {
    if (pack.empty()) {
        return {};
    }
    // A pack with keys 2 and 5 put at first = 10 has a shift of 8 and ends at 13, so the image
    // needs at least 14 phases. The shift is negative when the pack moves down.
    const int shift = first - pack.begin()->first;
    const int last = pack.rbegin()->first + shift;
    // Testing the two ends is enough, since the other keys lie between them.
    if (first < 0 || last >= phaseCount) {
        throw Error(
            QCoreApplication::translate("brickyard::Errors",
                                        "The pack holds phases %1 to %2; put at phase %3 it would "
                                        "reach phase %4, but the image has phases 1 to %5.")
                .arg(pack.begin()->first + 1)
                .arg(pack.rbegin()->first + 1)
                .arg(first + 1)
                .arg(last + 1)
                .arg(phaseCount));
    }
    LevelPack placed;
    for (const auto& [phase, bytes] : pack) {
        placed.emplace(phase + shift, bytes);
    }
    return placed;
}

} // namespace brickyard
