#pragma once

// Runs the built brickyard-cli beside the tests and collects what it said.

#include <memory>

#include <QByteArrayList>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace brickyard::fixtures {

struct CliResult {
    int exitCode = -1;
    QString out;
    QString err;
};

// The folder the tool keeps restore points in when run from here: one for
// the test program, removed at its end.
const QString& CliUserDataFolder();

// A run that does not end normally is a test failure, with exit code -1.
CliResult RunCli(const QStringList& arguments);

// The arguments as the bytes given, passed to the tool untouched: a QString
// argument is always sent as UTF-8, so bytes that are not cannot be sent
// otherwise. Unix only.
CliResult RunCliWithBytes(const QByteArrayList& arguments);

// Whether RunCliAs can run the tool as another user: only root may, and only
// with setpriv (util-linux) at hand.
bool CanRunCliAs();
// Runs the tool as the user and group given by name (e.g. "nobody",
// "nogroup"), with no supplementary groups and a data folder of the user's
// own (XDG_DATA_HOME).
CliResult RunCliAs(const QString& user, const QString& group, const QStringList& arguments);

// A run started and not waited for, so that several run at once.
class CliProcess {
public:
    explicit CliProcess(const QStringList& arguments);
    // Waits for the end.
    CliResult finish();

private:
    std::unique_ptr<QProcess> process_;
};

} // namespace brickyard::fixtures
