/*
 * Makes folders that only the user can enter, along with any missing parents. MakePrivateSubfolder
 * builds on MakePrivateFolder and leaves the permissions of an existing parent alone unless it is
 * the program's own folder.
 */
#include "core/files/PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace brickyard {

#ifdef Q_OS_UNIX

// An existing folder of this user loses the group's and others' bits: 0755 becomes 0700. Existing
// parents keep their modes.
bool MakePrivateFolder(const QString& folder) {
    const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // Made from the top down, each private from the start.
    QStringList missing;
    // For /home/u/a/b where only /home/u exists, this collects /home/u/a, then /home/u/a/b.
    for (QString at = path; !QFileInfo::exists(at);) {
        missing.prepend(at);
        const QString up = QFileInfo(at).path();
        if (up == at) {
            break;
        }
        at = up;
    }
    for (const QString& at : missing) {
        // EEXIST is no failure, as another process may have made the folder meanwhile; whether the
        // path really is a folder is checked below.
        if (::mkdir(QFile::encodeName(at).constData(), 0700) != 0 && errno != EEXIST) {
            return false;
        }
    }
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        return false;
    }
    if (!S_ISDIR(status.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    // Where the file system keeps no modes, there is nothing to take back.
    if (status.st_uid == ::geteuid() && (status.st_mode & 077) != 0) {
        ::chmod(QFile::encodeName(path).constData(), status.st_mode & 07700);
    }
    return true;
}

#else

bool MakePrivateFolder(const QString& folder) {
    return QDir().mkpath(folder);
}

#endif

bool MakePrivateSubfolder(const QString& folder, const QString& name, const QString& programsOwn) {
    const auto clean = [](const QString& path) {
        return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    };
    // Must be asked before anything is made, since a folder not there yet counts as ours.
    const bool ours = !QFileInfo::exists(folder) || clean(folder) == clean(programsOwn);
    return (!ours || MakePrivateFolder(folder)) && MakePrivateFolder(folder + u'/' + name);
}

} // namespace brickyard
