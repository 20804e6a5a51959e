#pragma once

#include <QString>
#include <QStringList>

namespace brickyard {

// The command the editor starts an emulator with: a program and its
// arguments, where %f stands for the image's path (%% for a plain %). With
// no %f the path is added as the last argument.
inline const QString kDefaultEmulatorCommand = QStringLiteral("fceux %f");

// Splits a command into words as a POSIX shell does, and does nothing else
// a shell does (no variables, no $(...), no globs). Blanks separate words;
// '...' keeps everything as it is; "..." keeps everything but \" \\ \$ \`,
// where the backslash goes; elsewhere a backslash keeps the next character.
// Throws Error for a quote that is not closed or a backslash at the end.
QStringList SplitCommand(const QString& command);

// The word as the command should spell it so that SplitCommand gives it back
// whole: as it is when it holds nothing special, else in single quotes.
QString QuoteForCommand(const QString& word);

// The program and its arguments: the command split, then %f in each word
// replaced by the image path, which thus stays one argument whatever it
// holds. Throws Error for an empty command or what SplitCommand throws.
QStringList EmulatorArguments(const QString& command, const QString& imagePath);

// The program's full path: a name is looked for on the PATH, then in
// /usr/games (where Debian puts emulators); a path (with a slash) must be an
// executable file. Empty when there is none.
QString FindProgram(const QString& program);

// Starts the emulator on the image and returns at once; the emulator goes on
// after Brickyard ends. Never runs a shell. Returns its process id. Throws
// Error("Brickyard cannot start the emulator: <command>", then the reason on
// a line of its own) when the command is malformed, the program is not
// found, or it cannot be started.
qint64 LaunchEmulator(const QString& command, const QString& imagePath);

} // namespace brickyard
