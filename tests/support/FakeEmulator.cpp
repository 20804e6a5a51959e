/*
 * Writes a shell script that takes an emulator's place, then talks with it through files in one
 * folder. The script renames `image` into place before `arguments`, so once waitForRun has seen
 * `arguments` both records are complete and can be read. A file named `stay` holds the script in
 * its loop until close() makes one named `close`.
 */
#include "FakeEmulator.h"

#include <stdexcept>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

namespace brickyard::fixtures {
namespace {

// Files appear by rename only, so a reader never sees one half written.
const char* const kScript = R"sh(#!/bin/sh
out="$(dirname -- "$0")"
: > "$out/arguments.part"
for a in "$@"; do
    printf '%s\0' "$a" >> "$out/arguments.part"
    if [ -f "$a" ]; then cp -- "$a" "$out/image.part"; fi
done
if [ -f "$out/image.part" ]; then mv -- "$out/image.part" "$out/image"; fi
mv -- "$out/arguments.part" "$out/arguments"
while [ -e "$out/stay" ] && [ ! -e "$out/close" ]; do sleep 0.02; done
)sh";

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("the fake emulator left no " + path.toStdString());
    }
    return file.readAll();
}

} // namespace

FakeEmulator::FakeEmulator(const QString& folder, const QString& name, Lifetime lifetime)
    : folder_(folder), program_(QDir(folder).filePath(name)) {
    // `stay` is made before the script, so the script finds it however soon it is started.
    if (lifetime == Lifetime::RunsUntilClosed) {
        QFile stay(QDir(folder).filePath(QStringLiteral("stay")));
        if (!stay.open(QIODevice::WriteOnly)) {
            throw std::runtime_error("cannot write " + stay.fileName().toStdString());
        }
    }
    QFile file(program_);
    // flush() brings out a write error that the buffer could still hide. The execute bit lets the
    // script be started as a program.
    if (!file.open(QIODevice::WriteOnly) || file.write(kScript) < 0 || !file.flush() ||
        !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        throw std::runtime_error("cannot write the fake emulator " + program_.toStdString());
    }
}

QString FakeEmulator::command() const {
    // The quotes keep a path with spaces in one piece. arg() fills in %1 and leaves %f for whoever
    // runs the command.
    return QStringLiteral("'%1' %f").arg(program_);
}

bool FakeEmulator::waitForRun() const {
    const QString done = QDir(folder_).filePath(QStringLiteral("arguments"));
    QDeadlineTimer deadline(30000);
    while (!QFile::exists(done)) {
        if (deadline.hasExpired()) {
            return false;
        }
        QThread::msleep(10);
    }
    return true;
}

void FakeEmulator::close() const {
    QFile file(QDir(folder_).filePath(QStringLiteral("close")));
    if (!file.open(QIODevice::WriteOnly)) {
        throw std::runtime_error("cannot close the fake emulator");
    }
}

QStringList FakeEmulator::arguments() const {
    QStringList arguments;
    const QByteArray all = ReadAll(QDir(folder_).filePath(QStringLiteral("arguments")));
    // Each argument ends in a NUL, so "a\0b\0" splits into "a", "b" and an empty piece. Only that
    // last piece is dropped, so empty arguments are kept, and a run without arguments gives an
    // empty list.
    for (const QByteArray& argument : all.split('\0')) {
        arguments.append(QString::fromUtf8(argument));
    }
    arguments.removeLast(); // after the last NUL
    return arguments;
}

ByteArray FakeEmulator::image() const {
    const QByteArray bytes = ReadAll(QDir(folder_).filePath(QStringLiteral("image")));
    return ByteArray(bytes.begin(), bytes.end());
}

} // namespace brickyard::fixtures
