/*
 * Keeps a copy of an edited image on disk against a crash and finds the copies that ended editors
 * left behind. The encoder writes text lines, the raw image bytes and a closing CRC-32; the
 * decoder walks them in the same order with a Reader and throws at the first mismatch.
 * RecoveryFile takes its lock before its first write and holds it until it is removed or
 * destroyed. FindLeftRecoveries tries the same lock to tell whether the owner still runs, and
 * passes it on inside each LeftRecovery.
 */
#include "core/history/RecoveryFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QUrl>

#include "core/Crc32.h"
#include "core/Error.h"
#include "core/Text.h"
#include "core/files/FileIO.h"
#include "core/history/RecordFields.h"
#include "core/history/RestorePointStore.h"
#include "core/settings/ProgramFiles.h"

namespace brickyard {
namespace {

const QByteArray kFirstLine = QByteArrayLiteral("Brickyard recovery 1\n");
const QString kSuffix = QStringLiteral(".recovery");
const QString kLockSuffix = QStringLiteral(".lock");
const QString kFolderName = QStringLiteral("Recovery");
constexpr int kMaxPhase = 1 << 16;

QString RecoveryFolder(const QString& userDataFolder) {
    return userDataFolder + u'/' + kFolderName;
}

std::uint32_t CrcOf(std::span<const std::uint8_t> bytes) {
    return Crc32(bytes);
}

void Append(ByteArray& out, const QByteArray& text) {
    out.insert(out.end(), text.begin(), text.end());
}

// A lock that no live process holds counts as stale at once; its age alone
// never does (an editor may keep unsaved changes for days).
std::unique_ptr<QLockFile> MakeLock(const QString& path) {
    auto lock = std::make_unique<QLockFile>(path + kLockSuffix);
    lock->setStaleLockTime(0);
    return lock;
}

// Walks the file once from front to back. at_ never passes bytes_.size(), which keeps the
// subtraction in take from wrapping. bytes_ is only a view, so the caller's buffer must outlive
// the Reader and the spans that take returns.
class Reader {
public:
    Reader(std::span<const std::uint8_t> bytes, const QString& fileName)
        : bytes_(bytes), fileName_(fileName) {}

    [[noreturn]] void refuse(const QString& why) const {
        throw Error(QCoreApplication::translate("brickyard::Errors",
                                                "%1 is not recovery data of this Brickyard: %2")
                        .arg(DisplayPath(fileName_), why));
    }

    // The next line without its newline, at most 64 KiB.
    QByteArray line() {
        // The newline must lie within 65536 bytes of at_, so a line has at most 65535 characters.
        // A longer line and one without its newline both reach the refusal below.
        for (std::size_t end = at_; end < bytes_.size() && end - at_ < 65536; ++end) {
            if (bytes_[end] == '\n') {
                QByteArray text(reinterpret_cast<const char*>(bytes_.data() + at_),
                                static_cast<qsizetype>(end - at_));
                at_ = end + 1;
                return text;
            }
        }
        refuse(QCoreApplication::translate("brickyard::Errors", "it is cut short."));
    }

    // The line's value after "<key> ".
    QByteArray value(const char* key) {
        const QByteArray text = line();
        // The blank belongs to the prefix, so "phase5" does not pass for the key "phase". An empty
        // value does pass and is left to the caller to judge.
        const QByteArray prefix = QByteArray(key) + ' ';
        if (!text.startsWith(prefix)) {
            refuse(QCoreApplication::translate("brickyard::Errors", "a line \"%1 ...\" is missing.")
                       .arg(QLatin1String(key)));
        }
        return text.mid(prefix.size());
    }

    qint64 number(const QByteArray& text, qint64 high) const {
        const std::optional<qint64> value = ParseRecordNumber(text, 0, high);
        if (!value) {
            refuse(QCoreApplication::translate("brickyard::Errors",
                                               "\"%1\" is not a number from 0 to %2.")
                       .arg(QuotedRecordField(text))
                       .arg(high));
        }
        return *value;
    }

    std::uint32_t crc(const QByteArray& text) const {
        const std::optional<std::uint32_t> value = ParseRecordCrc(text);
        if (!value) {
            refuse(QCoreApplication::translate("brickyard::Errors", "\"%1\" is not a CRC-32.")
                       .arg(QuotedRecordField(text)));
        }
        return *value;
    }

    std::span<const std::uint8_t> take(std::size_t count) {
        // Comparing with the bytes that remain avoids a sum of at_ and count, which could wrap.
        if (count > bytes_.size() - at_) {
            refuse(QCoreApplication::translate("brickyard::Errors", "it is cut short."));
        }
        const auto taken = bytes_.subspan(at_, count);
        at_ += count;
        return taken;
    }

    std::size_t offset() const { return at_; }
    bool done() const { return at_ == bytes_.size(); }

private:
    std::span<const std::uint8_t> bytes_;
    QString fileName_;
    std::size_t at_ = 0;
};

} // namespace

ByteArray EncodeRecoveryData(const RecoveryData& data) {
    ByteArray out;
    Append(out, kFirstLine);
    // Percent-encoding turns a blank or newline in the path into %20 or %0A, so the path cannot
    // break the line structure.
    Append(out, "image " + QUrl::toPercentEncoding(data.imagePath) + '\n');
    Append(out, "phase " + QByteArray::number(data.phase) + '\n');
    Append(out, "saved " + QByteArray::number(data.saved.size) + ' ' +
                    RecordCrcText(data.saved.crc) + '\n');
    // The length comes before the raw bytes because they may hold newlines or text that looks like
    // a record line, so no search could find their end.
    Append(out, "bytes " + QByteArray::number(static_cast<qint64>(data.bytes.size())) + '\n');
    out.insert(out.end(), data.bytes.begin(), data.bytes.end());
    // CrcOf runs before Append changes `out`, so the CRC-32 covers the header and the image bytes
    // but not the newline in front of "end". The decoder must stop its own sum at the same point.
    Append(out, "\nend " + RecordCrcText(CrcOf(out)) + '\n');
    return out;
}

RecoveryData DecodeRecoveryData(std::span<const std::uint8_t> bytes, const QString& fileName) {
    Reader reader(bytes, fileName);
    if (static_cast<qint64>(bytes.size()) > kMaxRecoveryFileBytes) {
        reader.refuse(QCoreApplication::translate("brickyard::Errors", "it is too large."));
    }
    // line() drops the newline that kFirstLine includes, so it is added back for the comparison.
    if (reader.line() + '\n' != kFirstLine) {
        reader.refuse(
            QCoreApplication::translate("brickyard::Errors", "its first line is not \"%1\".")
                .arg(QString::fromLatin1(kFirstLine.trimmed())));
    }
    RecoveryData data;
    const QByteArray path = QByteArray::fromPercentEncoding(reader.value("image"));
    data.imagePath = QString::fromUtf8(path);
    // Malformed UTF-8 is replaced during decoding and so comes back as other bytes; the round trip
    // detects that.
    if (data.imagePath.toUtf8() != path || data.imagePath.isEmpty()) {
        reader.refuse(
            QCoreApplication::translate("brickyard::Errors", "its image path is not UTF-8 text."));
    }
    data.phase = static_cast<int>(reader.number(reader.value("phase"), kMaxPhase));
    // split keeps empty parts, so a doubled blank gives three parts and is refused, as is an empty
    // value, which gives one.
    const QList<QByteArray> saved = reader.value("saved").split(' ');
    if (saved.size() != 2) {
        reader.refuse(QCoreApplication::translate(
            "brickyard::Errors", "its \"saved\" line is not a size and a CRC-32."));
    }
    data.saved = {reader.number(saved[0], kMaxRecoveryFileBytes), reader.crc(saved[1])};
    const auto size =
        static_cast<std::size_t>(reader.number(reader.value("bytes"), kMaxRecoveryFileBytes));
    const auto image = reader.take(size);
    data.bytes.assign(image.begin(), image.end());
    // The end of the image bytes, where the encoder took its CRC-32.
    const std::size_t sealed = reader.offset();
    // The newline written before "end" must follow the image at once, which makes this line empty.
    // If the stated size is wrong, other bytes usually stand here.
    if (!reader.line().isEmpty()) {
        reader.refuse(QCoreApplication::translate("brickyard::Errors",
                                                  "its bytes do not end where it says."));
    }
    const std::uint32_t crc = reader.crc(reader.value("end"));
    if (!reader.done()) {
        reader.refuse(
            QCoreApplication::translate("brickyard::Errors", "something follows its last line."));
    }
    // The fields above were read from bytes not yet verified; `data` leaves this function only
    // after the CRC-32 has matched.
    if (crc != CrcOf(bytes.first(sealed))) {
        reader.refuse(QCoreApplication::translate("brickyard::Errors",
                                                  "it is damaged (its checksum does not match)."));
    }
    return data;
}

// Only works out the name; the folder, the lock and the file come with the first write. The name
// joins 64 bits of a SHA-256 of the image's path with the process ID, so two editors with the same
// image open do not share a file. In process 4711 it is 16 hexadecimal digits followed by
// "-4711.recovery".
RecoveryFile::RecoveryFile(const QString& userDataFolder, const QString& imagePath)
    : userDataFolder_(userDataFolder) {
    const QByteArray hash =
        QCryptographicHash::hash(CanonicalImagePath(imagePath).toUtf8(), QCryptographicHash::Sha256)
            .toHex()
            .left(16);
    path_ = RecoveryFolder(userDataFolder) +
            QStringLiteral("/%1-%2")
                .arg(QString::fromLatin1(hash))
                .arg(QCoreApplication::applicationPid()) +
            kSuffix;
}

// Destroying lock_ releases the lock but leaves the recovery file in place. Without a call to
// remove() first, a later FindLeftRecoveries can list it.
RecoveryFile::~RecoveryFile() = default;

void RecoveryFile::write(const RecoveryData& data) {
    // A copy of the image: the user's alone, as the image may be.
    if (!MakeUserDataSubfolder(userDataFolder_, kFolderName)) {
        throw Error(QCoreApplication::translate("brickyard::Errors", "Cannot create folder %1")
                        .arg(DisplayPath(RecoveryFolder(userDataFolder_))));
    }
    // Locking comes before writing, so the data is not on disk without a held lock beside it.
    // lock_ is set only once the lock is taken: a failed attempt is made anew by the next write,
    // and later writes reuse the lock.
    if (!lock_) {
        auto lock = MakeLock(path_);
        if (!lock->tryLock(0)) {
            throw Error(QCoreApplication::translate("brickyard::Errors", "Cannot lock %1")
                            .arg(DisplayPath(path_ + kLockSuffix)));
        }
        QFile::setPermissions(path_ + kLockSuffix,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        lock_ = std::move(lock);
    }
    WriteWholePrivateFile(path_, EncodeRecoveryData(data));
}

void RecoveryFile::remove() {
    // The file goes while the lock is still held; released first, the lock could be taken by
    // another editor that would then list a file about to vanish.
    QFile::remove(path_);
    lock_.reset();
}

RecoveryData LeftRecovery::read() const {
    return DecodeRecoveryData(ReadWholeFile(path, kMaxRecoveryFileBytes), path);
}

void LeftRecovery::discard() {
    // Deleted under the lock, for the same reason as in RecoveryFile::remove.
    QFile::remove(path);
    lock.reset();
}

void LeftRecovery::setAside() {
    // QFile::rename does not replace an existing file, so an earlier one of that name has to go
    // first. The new name no longer ends in ".recovery", so FindLeftRecoveries passes it over from
    // then on.
    QFile::remove(path + QStringLiteral(".damaged"));
    QFile::rename(path, path + QStringLiteral(".damaged"));
    lock.reset();
}

std::vector<LeftRecovery> FindLeftRecoveries(const QString& userDataFolder) {
    std::vector<LeftRecovery> left;
    const QDir folder(RecoveryFolder(userDataFolder));
    // One an earlier version left open to others is closed.
    if (folder.exists()) {
        MakeUserDataSubfolder(userDataFolder, kFolderName);
    }
    for (const QString& name :
         folder.entryList({QStringLiteral("*") + kSuffix}, QDir::Files, QDir::Name)) {
        const QString path = folder.filePath(name);
        auto lock = MakeLock(path);
        // Held: its editor still runs.
        if (lock->tryLock(0)) {
            // Moving the lock into the result keeps it held after this loop; a lock that was not
            // obtained is simply dropped.
            left.push_back({path, std::move(lock)});
        }
    }
    return left;
}

} // namespace brickyard
