#pragma once

// Runs the built brickyard-cli beside the tests and collects what it said.

#include <QString>
#include <QStringList>

namespace brickyard::fixtures {

struct CliResult {
    int exitCode = -1;
    QString out;
    QString err;
};

// A run that does not end normally is a test failure, with exit code -1.
CliResult RunCli(const QStringList& arguments);

} // namespace brickyard::fixtures
