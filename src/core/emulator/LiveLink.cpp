/*
 * Keeps a running emulator in step with the edited image through files in a private folder. start
 * writes the image copy, the script and a first command, then runs the process. After that,
 * pausing edits, play and requestScreenshot all end in send, which replaces the command file and
 * notes the image in unconfirmed_, while poll_ has readAcknowledgement move confirmed images into
 * held_. When the process closes, finish clears this state. send needs folder_, so play and
 * requestScreenshot may be called only while the link is up.
 */
#include "core/emulator/LiveLink.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTimer>

#include "core/EditorLinkScript.h"
#include "core/Error.h"
#include "core/Text.h"
#include "core/emulator/EmulatorCommand.h"

namespace brickyard {
namespace {

const QString kFolderPrefix = QStringLiteral("brickyard-link-");
const QString kCommandFile = QStringLiteral("command");
const QString kAcknowledgementFile = QStringLiteral("ack");
const QString kScriptFile = QStringLiteral("brickyard-link.lua");
const QString kCopyFile = QStringLiteral("brickyard-test.nes");
const QString kScreenshotFile = QStringLiteral("screen.png");
// Even with the largest int an acknowledgement is about 45 bytes long. A longer file is read only
// in part and then fails to parse.
constexpr qint64 kMaxAcknowledgementBytes = 256;

// The path as a Lua string: every byte outside plain ASCII letters, digits
// and a few marks written as a decimal escape, so that no path can end it.
QByteArray LuaString(const QString& text) {
    QByteArray quoted = "\"";
    for (const char c : text.toUtf8()) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
            (byte >= '0' && byte <= '9') || byte == '/' || byte == '.' || byte == '-' ||
            byte == '_') {
            quoted += c;
        } else {
            // Lua reads up to three digits after the backslash, so shorter numbers are padded. A
            // space before a 1 would otherwise give \321, one wrong byte, instead of \0321.
            quoted += '\\' + QByteArray::number(byte).rightJustified(3, '0');
        }
    }
    return quoted + '"';
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    // QSaveFile writes under a temporary name and renames on commit, so a reader finds either the
    // old file or the whole new one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        throw Error(QCoreApplication::translate("brickyard::Errors", "Cannot write file %1: %2")
                        .arg(DisplayPath(path), file.errorString()));
    }
}

// Link folders a crashed editor left behind, a day after their last change.
void RemoveOldLinkFolders(const QString& folder) {
    const QDateTime limit = QDateTime::currentDateTime().addDays(-1);
    const QFileInfoList folders =
        QDir(folder).entryInfoList({kFolderPrefix + u'*'}, QDir::Dirs | QDir::NoSymLinks);
    for (const QFileInfo& old : folders) {
        if (old.lastModified() < limit) {
            QDir(old.filePath()).removeRecursively();
        }
    }
}

// Looks at the file name alone, in any case: /usr/games/fceux passes, a wrapper script of another
// name does not.
bool IsFceux(const QString& program) {
    const QString name = QFileInfo(program).fileName().toLower();
    return name == u"fceux" || name == u"fceux.exe";
}

} // namespace

LiveLink::LiveLink(Source source, QObject* parent)
    : QObject(parent), source_(std::move(source)), quiet_(new QTimer(this)),
      poll_(new QTimer(this)) {
    // One shot, started anew by each change, so it fires once after the last of them. poll_
    // repeats until nothing is left to confirm.
    quiet_->setSingleShot(true);
    quiet_->setInterval(kQuietMilliseconds);
    connect(quiet_, &QTimer::timeout, this, &LiveLink::sendChanges);
    poll_->setInterval(kPollMilliseconds);
    connect(poll_, &QTimer::timeout, this, &LiveLink::readAcknowledgement);
}

LiveLink::~LiveLink() {
    if (process_ != nullptr) {
        // Cut off first, so that finish does not run and emit ended while the object is being
        // destroyed. The process is stopped before the folder_ member goes and removes the files
        // it uses.
        process_->disconnect(this);
        process_->terminate();
        if (!process_->waitForFinished(2000)) {
            process_->kill();
            process_->waitForFinished(2000);
        }
    }
}

std::optional<QStringList> LiveLink::LinkedArguments(const QString& command, const QString& script,
                                                     const QString& copy) {
    const QStringList words = SplitCommand(command);
    // Substitution keeps the number of words, so this index also holds in the argument list made
    // below.
    const qsizetype image = words.indexOf(QStringLiteral("%f"));
    if (words.isEmpty() || !IsFceux(words.first()) ||
        (image < 0 && std::any_of(words.begin(), words.end(),
                                  [](const QString& w) { return w.contains(u"%f"); }))) {
        return std::nullopt;
    }
    QStringList arguments = EmulatorArguments(command, copy);
    // Without %f the image came last.
    const qsizetype at = image < 0 ? arguments.size() - 1 : image;
    // Both go in at the same index, so the second lands before the first: fceux -x %f gives fceux
    // -x --loadlua script copy.
    arguments.insert(at, script);
    arguments.insert(at, QStringLiteral("--loadlua"));
    return arguments;
}

bool LiveLink::TakesScript(const QString& command) {
    try {
        // Only the form of the command matters here, so empty paths will do.
        return LinkedArguments(command, {}, {}).has_value();
    } catch (const Error&) {
        return false;
    }
}

void LiveLink::start(const QString& command, int phase, const QString& folder) {
    const auto refuse = [&command](const QString& reason) {
        return Error(QCoreApplication::translate("brickyard::Errors",
                                                 "Brickyard cannot start the emulator: %1\n%2")
                         .arg(command, reason));
    };
    // Closing an earlier emulator runs finish and emits ended before the new link is set up.
    end();
    if (!QDir().mkpath(folder)) {
        throw Error(QCoreApplication::translate("brickyard::Errors", "Cannot create folder %1")
                        .arg(DisplayPath(folder)));
    }
    RemoveOldTestCopies(folder, QDateTime::currentDateTime());
    RemoveOldLinkFolders(folder);
    // QTemporaryDir makes the folder for its owner only (0700).
    auto made = std::make_unique<QTemporaryDir>(
        QDir(folder).filePath(kFolderPrefix + QStringLiteral("XXXXXX")));
    if (!made->isValid()) {
        throw Error(QCoreApplication::translate("brickyard::Errors", "Cannot create folder %1")
                        .arg(DisplayPath(folder)));
    }
    const QDir dir(made->path());
    const QString script = dir.filePath(kScriptFile);
    const QString copy = dir.filePath(kCopyFile);
    std::optional<QStringList> arguments;
    try {
        arguments = LinkedArguments(command, script, copy);
    } catch (const Error& error) {
        throw refuse(error.message());
    }
    if (!arguments) {
        throw refuse(QCoreApplication::translate("brickyard::Errors",
                                                 "The command does not run FCEUX on the image."));
    }
    const LinkTarget target = source_();
    // Throws for a phase the image does not have, while no member has been set for the new link
    // yet.
    const ByteArray image = playImage(target, phase);
    WriteFile(copy, QByteArray(reinterpret_cast<const char*>(image.data()),
                               static_cast<qsizetype>(image.size())));
    // The channel assignment stands ahead of the script's own text, so it has run by the time that
    // text does. The slash at the end lets file names be appended directly.
    WriteFile(script, "channel = " + LuaString(dir.path() + u'/') + "\n" +
                          QByteArray(reinterpret_cast<const char*>(kEditorLinkScript.data()),
                                     static_cast<qsizetype>(kEditorLinkScript.size())));

    const QString program = FindProgram(arguments->first());
    if (program.isEmpty()) {
        throw refuse(QCoreApplication::translate("brickyard::Errors",
                                                 "%1 is neither on the PATH nor in /usr/games.")
                         .arg(arguments->first()));
    }
    arguments->removeFirst();
    // From here the folder belongs to the link. When something above throws, made removes the
    // folder with all its files.
    folder_ = std::move(made);
    phase_ = phase;
    // The emulator loads this very image from the copy, so the first command holds no rom lines,
    // only the restart, the input and the RAM bytes.
    held_ = image;
    unconfirmed_.clear();
    sequence_ = acknowledged_ = 0;
    // The first command, there before the script looks: start on the phase.
    send(StartCommand(target.layout.Play, phase, target.lives), image);

    process_ = new QProcess(this);
    process_->setProgram(program);
    process_->setArguments(*arguments);
    process_->setStandardInputFile(QProcess::nullDevice());
    process_->setStandardOutputFile(QProcess::nullDevice());
    process_->setStandardErrorFile(QProcess::nullDevice());
    connect(process_, &QProcess::finished, this, &LiveLink::finish);
    process_->start();
    if (!process_->waitForStarted()) {
        const QString reason = process_->errorString();
        delete process_;
        process_ = nullptr;
        folder_.reset();
        throw refuse(reason);
    }
}

bool LiveLink::isUp() const {
    return process_ != nullptr;
}

bool LiveLink::isWaiting() const {
    return quiet_->isActive() || !unconfirmed_.empty();
}

void LiveLink::imageChanged() {
    if (isUp()) {
        // Starting an active timer begins its wait again. Changes made while the link is down need
        // no note, as start asks source_ for the image.
        quiet_->start();
    }
}

int LiveLink::play(int phase) {
    // A pending send is dropped, since this command carries the current image anyway.
    quiet_->stop();
    const LinkTarget target = source_();
    const ByteArray image = playImage(target, phase);
    // Set only after playImage has accepted the phase, so a refused one leaves the link on the
    // phase it had.
    phase_ = phase;
    return send(StartCommand(target.layout.Play, phase, target.lives), image);
}

int LiveLink::requestScreenshot() {
    LinkCommand command;
    command.screenshot = true;
    // Removes the earlier picture, so that a file at this path is one saved after this request.
    QFile::remove(screenshotPath());
    // Uses the image last sent, not the editor's, so edits still waiting for their pause do not
    // slip in without a restart. The command itself has none and the game goes on.
    return send(command, unconfirmed_.empty() ? held_ : unconfirmed_.back().image);
}

QString LiveLink::folderPath() const {
    return folder_ ? folder_->path() : QString();
}

QString LiveLink::screenshotPath() const {
    return folder_ ? QDir(folder_->path()).filePath(kScreenshotFile) : QString();
}

void LiveLink::end() {
    if (process_ != nullptr) {
        // The finished signal arrives inside waitForFinished and runs finish, which sets process_
        // to null. Once a wait has succeeded, process_ must not be used again.
        process_->terminate();
        if (!process_->waitForFinished(2000)) {
            process_->kill();
            process_->waitForFinished(2000);
        }
    }
}

ByteArray LiveLink::playImage(const LinkTarget& target, int phase) const {
    // Checks the phase whichever way the game is started on it.
    ByteArray moved = StartingOnPhase(target.image, target.layout, phase);
    // With a phase address the RAM byte picks the phase and the image goes out unaltered. Without
    // one, the phase's bytes take the place of the first phase's.
    return target.layout.Play.phaseAddress ? target.image : moved;
}

int LiveLink::send(LinkCommand command, const ByteArray& image) {
    // Bytes of commands not yet confirmed go again: the script may have
    // skipped those commands for this one.
    std::vector<bool> resend(held_.size(), false);
    // This also covers a change taken back. Say held_ has 5, an unconfirmed command wrote 7 and
    // the new image has 5 again: nothing differs from held_, yet the emulator may hold 7, so 5
    // must be sent.
    for (const Sent& sent : unconfirmed_) {
        for (std::size_t i = 0; i < held_.size() && i < sent.image.size(); ++i) {
            resend[i] = resend[i] || sent.image[i] != held_[i];
        }
    }
    command.writes = ChangedRuns(held_, image, resend);
    command.sequence = ++sequence_;
    // Comes before the entry in unconfirmed_, so a failed write leaves no command waiting for an
    // answer. Its number is used up, but acknowledgements are compared by order and a gap does not
    // matter.
    WriteFile(QDir(folder_->path()).filePath(kCommandFile), FormatLinkCommand(command));
    unconfirmed_.push_back({command.sequence, image});
    poll_->start();
    return command.sequence;
}

void LiveLink::sendChanges() {
    if (!isUp()) {
        return;
    }
    // From a timer: nothing may throw past here. An image that cannot be
    // sent stays as the emulator has it until the next change.
    try {
        const LinkTarget target = source_();
        const ByteArray image = playImage(target, phase_);
        // Compares with the last image sent, confirmed or not. An edit undone within the pause
        // therefore does not restart the game.
        const ByteArray& last = unconfirmed_.empty() ? held_ : unconfirmed_.back().image;
        if (image != last) {
            send(StartCommand(target.layout.Play, phase_, target.lives), image);
        }
    } catch (const Error&) {
        return;
    }
}

void LiveLink::readAcknowledgement() {
    QFile file(QDir(folder_->path()).filePath(kAcknowledgementFile));
    if (!file.open(QIODevice::ReadOnly)) {
        return;
    }
    const std::optional<int> sequence =
        ReadLinkAcknowledgement(file.read(kMaxAcknowledgementBytes));
    // The file stays after it is read, so later polls find the same number again and stop here.
    if (!sequence || *sequence <= acknowledged_) {
        return;
    }
    acknowledged_ = *sequence;
    // One number confirms the earlier commands too: with 3, 4 and 5 open, an answer of 5 clears
    // all three and held_ becomes the image of 5. This works because each command repeats the
    // bytes of those still unconfirmed.
    while (!unconfirmed_.empty() && unconfirmed_.front().sequence <= acknowledged_) {
        held_ = std::move(unconfirmed_.front().image);
        unconfirmed_.erase(unconfirmed_.begin());
    }
    if (unconfirmed_.empty()) {
        poll_->stop();
    }
    // Emitted last, so a slot that sends another command finds the queue and the timer up to date.
    emit acknowledged(acknowledged_);
}

void LiveLink::finish() {
    quiet_->stop();
    poll_->stop();
    // Not deleted at once, because this slot runs from a signal of that same process.
    process_->deleteLater();
    process_ = nullptr;
    folder_.reset();
    unconfirmed_.clear();
    emit ended();
}

} // namespace brickyard
