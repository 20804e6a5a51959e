#include "CliRunner.h"

#include <vector>

#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

namespace brickyard::fixtures {
namespace {

const QString kCli = QStringLiteral(BRICKYARD_RUNTIME_DIR "/brickyard-cli");

CliResult Finish(QProcess& process) {
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit) {
        const QString reason =
            QStringLiteral("brickyard-cli did not run to its end: ") + process.errorString();
        ADD_FAILURE() << reason.toStdString();
        return {-1, {}, reason};
    }
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

QString Setpriv() {
    return QStandardPaths::findExecutable(QStringLiteral("setpriv"));
}

} // namespace

CliResult RunCli(const QStringList& arguments) {
    QProcess process;
    process.start(kCli, arguments);
    return Finish(process);
}

CliResult RunCliWithBytes(const QByteArrayList& arguments) {
    QProcess process;
#ifdef Q_OS_UNIX
    // Built before the fork: the child only calls execv.
    QByteArrayList all = QByteArrayList{QFile::encodeName(kCli)} + arguments;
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
    QProcess process;
#ifdef Q_OS_UNIX
    // The user's own data folder, where saves in place keep their journal:
    // the test's HOME is root's.
    QTemporaryDir data;
    const passwd* account = ::getpwnam(user.toLocal8Bit().constData());
    if (!data.isValid() || account == nullptr ||
        ::chown(QFile::encodeName(data.path()).constData(), account->pw_uid, account->pw_gid) !=
            0) {
        ADD_FAILURE() << "cannot make a data folder for " << user.toStdString();
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    process.setProcessEnvironment(environment);
#endif
    process.start(Setpriv(),
                  QStringList{QStringLiteral("--reuid=") + user, QStringLiteral("--regid=") + group,
                              QStringLiteral("--clear-groups"), kCli} +
                      arguments);
    return Finish(process);
}

CliProcess::CliProcess(const QStringList& arguments) : process_(std::make_unique<QProcess>()) {
    process_->start(kCli, arguments);
}

CliResult CliProcess::finish() {
    return Finish(*process_);
}

} // namespace brickyard::fixtures
