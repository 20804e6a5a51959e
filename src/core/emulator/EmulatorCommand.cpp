/*
 * Turns a command typed as text into a running process without a shell. LaunchEmulator passes the
 * text to EmulatorArguments, which splits it with SplitCommand and then puts in the image path;
 * the first word goes through FindProgram and the rest become the arguments. Splitting comes
 * before the path is put in, so blanks or quotes in the path are never parsed. QuoteForCommand
 * works the other way, for building such a text.
 */
#include "core/emulator/EmulatorCommand.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "core/Error.h"

namespace brickyard {
namespace {

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// Inside double quotes a backslash escapes only these.
bool EscapesInDoubleQuotes(QChar c) {
    return c == u'"' || c == u'\\' || c == u'$' || c == u'`' || c == u'\n';
}

// Works in one pass from the left, so %%f gives the two characters %f and an inserted path is not
// searched again. A % before anything else stays as it is. used is set but never cleared here,
// which lets one flag serve a whole list of words.
QString Substitute(const QString& word, const QString& imagePath, bool& used) {
    QString result;
    for (qsizetype i = 0; i < word.size(); ++i) {
        if (word[i] == u'%' && i + 1 < word.size() && word[i + 1] == u'f') {
            result += imagePath;
            used = true;
            ++i;
        } else if (word[i] == u'%' && i + 1 < word.size() && word[i + 1] == u'%') {
            result += u'%';
            ++i;
        } else {
            result += word[i];
        }
    }
    return result;
}

} // namespace

QStringList SplitCommand(const QString& command) {
    QStringList words;
    QString word;
    // Kept apart from whether word is empty, so that '' still counts: a '' b gives three words,
    // the middle one empty.
    bool inWord = false;
    for (qsizetype i = 0; i < command.size(); ++i) {
        const QChar c = command[i];
        if (IsBlank(c)) {
            if (inWord) {
                words.append(word);
                word.clear();
                inWord = false;
            }
            continue;
        }
        inWord = true;
        if (c == u'\\') {
            if (++i == command.size()) {
                throw Error(QCoreApplication::translate(
                    "brickyard::Errors", "The emulator command ends in a backslash."));
            }
            word += command[i];
        } else if (c == u'\'' || c == u'"') {
            const qsizetype open = i;
            // Stops on the closing quote, which the outer loop then steps past, or at the end of
            // the text. The word stays open afterwards, so a"b c"d gives the single word ab cd.
            for (++i; i < command.size() && command[i] != c; ++i) {
                // Before any other character the backslash is kept as well: "a\b" gives a\b.
                if (c == u'"' && command[i] == u'\\' && i + 1 < command.size() &&
                    EscapesInDoubleQuotes(command[i + 1])) {
                    ++i;
                }
                word += command[i];
            }
            if (i == command.size()) {
                // The position is that of the opening quote, counted from 1.
                throw Error(QCoreApplication::translate(
                                "brickyard::Errors",
                                "The emulator command has a %1 at character %2 that is "
                                "not closed.")
                                .arg(c)
                                .arg(open + 1));
            }
        } else {
            word += c;
        }
    }
    if (inWord) {
        words.append(word);
    }
    return words;
}

QStringList EmulatorArguments(const QString& command, const QString& imagePath) {
    const QStringList words = SplitCommand(command);
    if (words.isEmpty()) {
        throw Error(
            QCoreApplication::translate("brickyard::Errors", "The emulator command is empty."));
    }
    QStringList arguments;
    bool used = false;
    for (const QString& word : words) {
        arguments.append(Substitute(word, imagePath, used));
    }
    // Only %f sets the flag. A command with just %% gets a plain % and still has the path added at
    // the end.
    if (!used) {
        arguments.append(imagePath);
    }
    return arguments;
}

QString FindProgram(const QString& program) {
    if (program.contains(u'/') || program.contains(u'\\')) {
        // A relative path is taken from the editor's working directory and returned absolute; it
        // is not looked up on the PATH.
        const QFileInfo file(program);
        return file.isFile() && file.isExecutable() ? file.absoluteFilePath() : QString();
    }
    const QString onPath = QStandardPaths::findExecutable(program);
    return onPath.isEmpty()
               ? QStandardPaths::findExecutable(program, {QStringLiteral("/usr/games")})
               : onPath;
}

qint64 LaunchEmulator(const QString& command, const QString& imagePath) {
    // Builds the Error without throwing it, so each caller writes throw itself. Both values go
    // into one arg call because chained calls would also replace a %2 that stands in the command.
    const auto refuse = [&](const QString& reason) {
        return Error(QCoreApplication::translate("brickyard::Errors",
                                                 "Brickyard cannot start the emulator: %1\n%2")
                         .arg(command, reason));
    };
    QStringList arguments;
    try {
        arguments = EmulatorArguments(command, imagePath);
    } catch (const Error& error) {
        throw refuse(error.message());
    }
    // The list has at least one word here, since EmulatorArguments throws for an empty command.
    // What remains after this is passed to the program.
    const QString name = arguments.takeFirst();
    const QString program = FindProgram(name);
    if (program.isEmpty()) {
        throw refuse(name.contains(u'/') || name.contains(u'\\')
                         ? QCoreApplication::translate("brickyard::Errors",
                                                       "%1 is not a program that can be run.")
                               .arg(name)
                         : QCoreApplication::translate(
                               "brickyard::Errors", "%1 is neither on the PATH nor in /usr/games.")
                               .arg(name));
    }
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    // The emulator never reads the terminal Brickyard may have been started
    // from.
    process.setStandardInputFile(QProcess::nullDevice());
    qint64 pid = 0;
    // The member form is needed: it uses the input redirection set on this object, which the
    // static startDetached would not see.
    if (!process.startDetached(&pid)) {
        throw refuse(process.errorString());
    }
    return pid;
}

QString QuoteForCommand(const QString& word) {
    // An empty word does not match, so it becomes '', which SplitCommand reads back as one empty
    // word.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./:@+=,-]+$"));
    if (plain.match(word).hasMatch()) {
        return word;
    }
    QString quoted = word;
    // Nothing can be escaped inside single quotes, so the quote is closed, an escaped one added
    // and the quoting opened again: it's becomes 'it'\''s'.
    quoted.replace(u'\'', QStringLiteral("'\\''"));
    return u'\'' + quoted + u'\'';
}

} // namespace brickyard
