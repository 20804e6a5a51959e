/*
 * Carries a phase over the clipboard as a line of hex text or as the raw bytes of a level data
 * file. Both ways in end in PhaseFromLevelData, so text and bytes pass the same signature check.
 */
#include "core/exchange/PhaseClipboard.h"

#include <QByteArray>
#include <QRegularExpression>

#include "core/exchange/LevelDataFile.h"

namespace brickyard {
namespace {

const QString kTextPrefix = QStringLiteral("Brickyard phase:");

} // namespace

QString PhaseToText(const LevelBytes& phase) {
    const ByteArray file = EncodeLevelData(phase);
    const QByteArray hex =
        QByteArray(reinterpret_cast<const char*>(file.data()), static_cast<qsizetype>(file.size()))
            .toHex();
    return kTextPrefix + u' ' + QString::fromLatin1(hex);
}

std::optional<LevelBytes> PhaseFromText(const QString& text) {
    const QString trimmed = text.trimmed();
    if (!trimmed.startsWith(kTextPrefix, Qt::CaseInsensitive)) {
        return std::nullopt;
    }
    QString digits = trimmed.mid(kTextPrefix.size());
    digits.remove(QRegularExpression(QStringLiteral("\\s")));
    // The 54 bytes of the file make 108 digits. Other characters are ruled out here because
    // QByteArray::fromHex skips them silently, which would shorten the result.
    if (digits.size() != 2 * kLevelDataFileBytes ||
        digits.contains(QRegularExpression(QStringLiteral("[^0-9A-Fa-f]")))) {
        return std::nullopt;
    }
    const QByteArray bytes = QByteArray::fromHex(digits.toLatin1());
    return PhaseFromLevelData(ByteArray(bytes.begin(), bytes.end()));
}

std::optional<LevelBytes> PhaseFromLevelData(const ByteArray& file) {
    // Only whole files: a cut one would paste zeros where its bytes ended.
    if (file.size() != static_cast<std::size_t>(kLevelDataFileBytes)) {
        return std::nullopt;
    }
    const LevelData level = DecodeLevelData(file);
    if (level.verdict != LevelData::Verdict::Accepted) {
        return std::nullopt;
    }
    return level.bytes;
}

} // namespace brickyard
