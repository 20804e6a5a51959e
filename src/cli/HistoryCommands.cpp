/*
 * Lists the restore points of a ROM image and writes the bytes from one of them back out. Both
 * commands find the points through the user data folder and the image's path, and share one
 * numbering: 1 is the newest. That makes the numbers relative, since each new restore point moves
 * the older ones up by one.
 */
#include "cli/Commands.h"

#include <QFileInfo>

#include "cli/CommandLine.h"
#include "core/Error.h"
#include "core/files/FileIO.h"
#include "core/files/FileLock.h"
#include "core/history/RestorePointStore.h"

namespace brickyard::cli {

int RunHistory(const QStringList& arguments) {
    CommandLine line(QStringLiteral("history"),
                     QStringLiteral("Lists the restore points of ROM, newest first, one per "
                                    "line: number (1 = newest), local time, the command that "
                                    "wrote or \"save\", and the changed phases (\"-\" for "
                                    "none), separated by tabs. Without restore points, one "
                                    "line says so."));
    AddRomArgument(line);
    if (!line.parse(arguments)) {
        return kExitDone;
    }
    const RestorePointStore store(RestorePoints().userDataFolder, line.positional(0));
    const RestorePointIndex index = store.index();
    if (index.points.isEmpty()) {
        PrintLine(QStringLiteral("No restore points for %1.")
                      .arg(QFileInfo(line.positional(0)).fileName()));
    }
    // The index is already newest first, so position 0 prints as 1. The printed number is the one
    // restore expects; a change to the order or the offset here would make it fetch other bytes.
    for (int k = 0; k < index.points.size(); ++k) {
        const RestorePoint& point = index.points[k];
        PrintFields({QString::number(k + 1), point.time.toLocalTime().toString(Qt::ISODate),
                     point.what, PhaseListText(point.phases)});
    }
    return kExitDone;
}

int RunRestore(const QStringList& arguments) {
    CommandLine line(QStringLiteral("restore"),
                     QStringLiteral("Writes the bytes ROM had before write N (1 = newest, as "
                                    "history lists them) to the output. The output may be ROM "
                                    "itself, which is then one more write with its own restore "
                                    "point."));
    AddRomArgument(line);
    line.addPositional(QStringLiteral("N"), QStringLiteral("The restore point's number."));
    line.addOption(OutputOption());
    if (!line.parse(arguments)) {
        return kExitDone;
    }
    const QString image = line.positional(0);
    bool ok = false;
    const int number = line.positional(1).toInt(&ok);
    // toInt clears ok for text, for an empty argument and for a number too large for an int. Zero
    // and negative numbers do parse, so they need the second test.
    if (!ok || number < 1) {
        throw UsageError(QStringLiteral("The restore point must be a number from 1 on: %1.")
                             .arg(line.positional(1)),
                         QStringLiteral("restore"));
    }
    const QString output = line.required(OutputOption());
    const RestorePointSettings settings = RestorePoints();
    // Over a file, the command changes it: another writer must wait.
    const FileLock lock(output);
    // Fetched before the write is recorded. When the output is ROM itself, recording adds a newer
    // point, and what was number 1 would then be number 2.
    const ByteArray bytes =
        RestorePointStore(settings.userDataFolder, image, settings.limits).bytesBefore(number);
    // Comes before the write, while the output still holds the bytes that are about to be
    // replaced.
    RecordImageWrite(output, bytes, QStringLiteral("restore"));
    WriteWholeFile(output, bytes);
    return kExitDone;
}

} // namespace brickyard::cli
