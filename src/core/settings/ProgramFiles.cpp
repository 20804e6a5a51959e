#include "core/settings/ProgramFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "core/Error.h"
#include "core/Text.h"
#include "core/files/FileIO.h"
#include "core/files/FileLimits.h"
#include "core/files/PrivateFolder.h"

namespace brickyard {

QString DataFolder(const QString& programDir) {
    const QDir program(programDir);
    if (program.exists(QStringLiteral("Data"))) {
        return programDir;
    }
    const QString installed = QDir::cleanPath(programDir + QStringLiteral("/../share/brickyard"));
    return QFileInfo(installed).isDir() ? installed : programDir;
}

QString UserSettingsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/brickyard");
}

namespace {

bool IsWritablePortableFolder(const QString& programDir) {
    // QFileInfo asks access(2), which also says no to root in a folder
    // marked immutable or on a read-only mount. No folder is none (not the
    // working folder).
    return !programDir.isEmpty() && DataFolder(programDir) == programDir &&
           QFileInfo(programDir).isWritable();
}

} // namespace

QString UserDataFolder(const QString& programDir) {
    QString named = qEnvironmentVariable(kUserDataFolderVariable);
    if (!named.isEmpty()) {
        return named;
    }
    if (IsWritablePortableFolder(programDir)) {
        return programDir;
    }
    return DefaultUserDataFolder();
}

QString DefaultUserDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/brickyard");
}

bool MakeUserDataSubfolder(const QString& userDataFolder, const QString& name) {
    return MakePrivateSubfolder(userDataFolder, name, DefaultUserDataFolder());
}

JournalFolders JournalFoldersFor(const QString& programDir) {
    return {UserDataFolder(programDir), DefaultUserDataFolder()};
}

QString SettingsFileLocation(const QString& programDir) {
    if (IsWritablePortableFolder(programDir)) {
        return SettingsFilePath(programDir);
    }
    const QString folder = UserSettingsFolder();
    // A folder that cannot be made shows up as the settings file's own
    // "Cannot create file" when it is saved.
    QDir().mkpath(folder);
    return folder + QStringLiteral("/options.ini");
}

QString EnsureDemoCopy(const QString& dataDir, const QString& documentsFolder) {
    QString copy = DemoCopyPath(documentsFolder);
    if (QFileInfo::exists(copy)) {
        return copy;
    }
    const ByteArray demo = ReadWholeFile(ShippedDemoPath(dataDir), kMaxImageBytes);
    const QString folder = QFileInfo(copy).absolutePath();
    if (!QDir().mkpath(folder)) {
        throw Error(QCoreApplication::translate("brickyard::Errors", "Cannot create the folder %1.")
                        .arg(DisplayPath(folder)));
    }
    // Written anew rather than copied: a copy would keep the shipped file's
    // read-only mode.
    WriteWholeFile(copy, demo);
    return copy;
}

} // namespace brickyard
