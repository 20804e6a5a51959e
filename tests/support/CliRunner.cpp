#include "CliRunner.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace brickyard::fixtures {

CliResult RunCli(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(BRICKYARD_RUNTIME_DIR "/brickyard-cli"), arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit) {
        const QString reason =
            QStringLiteral("brickyard-cli did not run to its end: ") + process.errorString();
        ADD_FAILURE() << reason.toStdString();
        return {-1, {}, reason};
    }
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace brickyard::fixtures
