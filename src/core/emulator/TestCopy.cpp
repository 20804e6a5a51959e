/*
 * Makes throwaway copies of an image that open on a chosen phase, and runs the emulator on them.
 * TestPhaseInEmulator removes old copies, has WriteTestCopy write a new one and launches it;
 * StartingOnPhase does the change to the bytes and also serves LiveLink. The launched emulator
 * outlives the call and may still need its file, so a copy is left in place and removed by a later
 * run once it is over a day old.
 */
#include "core/emulator/TestCopy.h"

#include <algorithm>
#include <optional>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "core/Error.h"
#include "core/Text.h"
#include "core/emulator/EmulatorCommand.h"
#include "core/rom/PhaseSpan.h"

namespace brickyard {
namespace {

const QString kCopyPrefix = QStringLiteral("brickyard-test-");
const QString kCopySuffix = QStringLiteral(".nes");

} // namespace

QString TestCopyFolder() {
    // The generic cache location does not include the application's name, so the path spells out a
    // folder of its own.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
        .filePath(QStringLiteral("brickyard/test-copies"));
}

ByteArray StartingOnPhase(const ByteArray& image, const RomLayout& layout, int phase) {
    const int phases = std::min(layout.NumberOfLevels, kMaxLevels);
    if (phase < 0 || phase >= phases) {
        throw Error(QCoreApplication::translate(
                        "brickyard::Errors",
                        "Brickyard cannot test phase %1: this image has phases 1 to %2.")
                        .arg(phase + 1)
                        .arg(phases));
    }
    ByteArray copy = image;
    // The source lies in image and the target in copy, so the two never overlap, and phase 0 is
    // simply copied onto equal bytes.
    const std::optional<ConstPackedLevel> from = PhaseSpan(layout, image, phase);
    const std::optional<PackedLevel> to = PhaseSpan(layout, copy, 0);
    if (!from || !to) {
        throw Error(QCoreApplication::translate(
                        "brickyard::Errors",
                        "Brickyard cannot test phase %1: the phase lies outside the "
                        "image.")
                        .arg(phase + 1));
    }
    // The packed bytes move as they are, without decoding. For phase index 4 the first phase's
    // place gets the fifth phase's blocks, while the fifth keeps its own.
    std::copy(from->begin(), from->end(), to->begin());
    return copy;
}

QString WriteTestCopy(const ByteArray& image, const RomLayout& layout, int phase,
                      const QString& folder) {
    const ByteArray copy = StartingOnPhase(image, layout, phase);
    if (!QDir().mkpath(folder)) {
        throw Error(QCoreApplication::translate("brickyard::Errors", "Cannot create folder %1")
                        .arg(DisplayPath(folder)));
    }
    // A new name each time: an emulator still running on an earlier copy
    // keeps its file.
    QTemporaryFile file(
        QDir(folder).filePath(kCopyPrefix + QStringLiteral("XXXXXX") + kCopySuffix));
    // The file would otherwise be deleted when this function returns, before the emulator could
    // open it.
    file.setAutoRemove(false);
    if (!file.open()) {
        throw Error(QCoreApplication::translate("brickyard::Errors", "Cannot create file %1")
                        .arg(DisplayPath(QDir(folder).filePath(kCopyPrefix + kCopySuffix))));
    }
    const auto size = static_cast<qint64>(copy.size());
    // The flush brings out errors, such as a full disk, that a buffered write would not report
    // yet.
    if (file.write(reinterpret_cast<const char*>(copy.data()), size) != size || !file.flush()) {
        // Read before remove, which resets the file's error.
        const QString reason = file.errorString();
        file.remove();
        throw Error(QCoreApplication::translate("brickyard::Errors", "Cannot write file %1: %2")
                        .arg(DisplayPath(file.fileName()), reason));
    }
    file.close();
    return file.fileName();
}

int RemoveOldTestCopies(const QString& folder, const QDateTime& now) {
    const QDateTime limit = now.addDays(-1);
    int removed = 0;
    const QFileInfoList copies = QDir(folder).entryInfoList({kCopyPrefix + u'*' + kCopySuffix},
                                                            QDir::Files | QDir::NoSymLinks);
    for (const QFileInfo& copy : copies) {
        // Counts only files really deleted. One that cannot be removed stays for the next run, as
        // does one exactly a day old.
        if (copy.lastModified() < limit && QFile::remove(copy.filePath())) {
            ++removed;
        }
    }
    return removed;
}

QString TestPhaseInEmulator(const QString& command, const ByteArray& image, const RomLayout& layout,
                            int phase, const QString& folder, const QDateTime& now) {
    // A folder that does not exist yet lists no files, so this may come before WriteTestCopy
    // creates it.
    RemoveOldTestCopies(folder, now);
    QString copy = WriteTestCopy(image, layout, phase, folder);
    try {
        LaunchEmulator(command, copy);
    } catch (const Error&) {
        // No emulator was started, so nothing uses the copy and it need not wait a day to be
        // removed.
        QFile::remove(copy);
        throw;
    }
    return copy;
}

} // namespace brickyard
