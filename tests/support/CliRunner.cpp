/*
 * Starts the built command-line tool through QProcess in several ways and turns each run into an
 * exit code and two output texts. The runs share one kind of environment, the system's with a
 * variable added for the restore points, and they all end in Finish, which blocks until the tool
 * is done. RunCliAs goes through setpriv and gives the tool folders that last for that call, while
 * CliProcess splits the start from the wait.
 */
#include "CliRunner.h"

#include <vector>

#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "core/settings/ProgramFiles.h"

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

namespace brickyard::fixtures {
namespace {

const QString kCli = QStringLiteral(BRICKYARD_RUNTIME_DIR "/brickyard-cli");

CliResult Finish(QProcess& process) {
    // The -1 waits without a time limit. A crash counts as finishing too, so the exit status is
    // tested as well.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit) {
        const QString reason =
            QStringLiteral("brickyard-cli did not run to its end: ") + process.errorString();
        ADD_FAILURE() << reason.toStdString();
        return {-1, {}, reason};
    }
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// The tool's environment: restore points go to a folder of the test
// program's own, never beside the built tool.
QProcessEnvironment ToolEnvironment(const QString& userDataFolder = CliUserDataFolder()) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kUserDataFolderVariable), userDataFolder);
    return environment;
}

QString Setpriv() {
    return QStandardPaths::findExecutable(QStringLiteral("setpriv"));
}

} // namespace

const QString& CliUserDataFolder() {
    // Both are set up on the first call, in this order because the path is read from the folder.
    static const QTemporaryDir folder;
    static const QString path = folder.path();
    return path;
}

CliResult RunCli(const QStringList& arguments) {
    QProcess process;
    process.setProcessEnvironment(ToolEnvironment());
    process.start(kCli, arguments);
    return Finish(process);
}

CliResult RunCliWithBytes(const QByteArrayList& arguments) {
    QProcess process;
#ifdef Q_OS_UNIX
    // Built before the fork: the child only calls execv.
    QByteArrayList all = QByteArrayList{QFile::encodeName(kCli)} + arguments;
    // These pointers lead into the buffers of `all`, so that list must stay unchanged until the
    // child has started. The null entry ends the array, as execv requires.
    std::vector<char*> argv;
    for (QByteArray& argument : all) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    process.setChildProcessModifier([&argv] {
        ::execv(argv[0], argv.data());
        ::_exit(127);
    });
#else
    Q_UNUSED(arguments)
    ADD_FAILURE() << "arguments as bytes need Unix";
#endif
    process.setProcessEnvironment(ToolEnvironment());
    // On Unix, Qt's own exec with this empty list is not reached: the modifier has replaced the
    // child by then, or ended it with 127.
    process.start(kCli, {});
    return Finish(process);
}

bool CanRunCliAs() {
#ifdef Q_OS_UNIX
    return ::geteuid() == 0 && !Setpriv().isEmpty();
#else
    return false;
#endif
}

CliResult RunCliAs(const QString& user, const QString& group, const QStringList& arguments) {
    // A folder the other user may write in, as its own data folder would be.
    QTemporaryDir userData;
    // QTemporaryDir gives access to the owner alone, so the bits for others are added here.
    QFile::setPermissions(userData.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                               QFileDevice::WriteOther | QFileDevice::ExeOther);
    QProcess process;
#ifdef Q_OS_UNIX
    // The user's own data folder, where saves in place keep their journal:
    // the test's HOME is root's.
    QTemporaryDir data;
    // chown needs numeric ids. The group comes from the account's own entry, not from the `group`
    // argument.
    const passwd* account = ::getpwnam(user.toLocal8Bit().constData());
    if (!data.isValid() || account == nullptr ||
        ::chown(QFile::encodeName(data.path()).constData(), account->pw_uid, account->pw_gid) !=
            0) {
        ADD_FAILURE() << "cannot make a data folder for " << user.toStdString();
    }
    QProcessEnvironment environment = ToolEnvironment(userData.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    process.setProcessEnvironment(environment);
#else
    process.setProcessEnvironment(ToolEnvironment(userData.path()));
#endif
    // setpriv changes the ids and then becomes the tool by exec, so the exit code and output
    // collected are the tool's.
    process.start(Setpriv(),
                  QStringList{QStringLiteral("--reuid=") + user, QStringLiteral("--regid=") + group,
                              QStringLiteral("--clear-groups"), kCli} +
                      arguments);
    return Finish(process);
}

CliProcess::CliProcess(const QStringList& arguments) : process_(std::make_unique<QProcess>()) {
    process_->setProcessEnvironment(ToolEnvironment());
    process_->start(kCli, arguments);
}

CliResult CliProcess::finish() {
    return Finish(*process_);
}

} // namespace brickyard::fixtures
