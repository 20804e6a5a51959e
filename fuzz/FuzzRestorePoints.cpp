// The restore point store on any index and point file (framed as the patch
// inputs are: the index, then the point's patch). The index is read as given
// and again sealed, that is naming the scratch image with its checksum
// written anew, so that mutations reach the points and their patches. Every
// refusal is the store's own message; an index that reads writes back the
// same.

#include <QDir>
#include <QFile>
#include <QUrl>

#include "FuzzSupport.h"
#include "core/Crc32.h"
#include "core/Error.h"
#include "core/history/RestorePointStore.h"

using namespace brickyard;

namespace {

// Sealing works on lines: everything from the last end line on is dropped, image lines get the
// given path, and a new end line is computed over the result. The other lines keep their mutated
// bytes, so they are what the decoder then has to judge.
ByteArray Sealed(std::span<const std::uint8_t> index, const QString& imagePath) {
    QByteArray text(reinterpret_cast<const char*>(index.data()),
                    static_cast<qsizetype>(index.size()));
    // The cut at end + 1 keeps the line break before "end ", so "a\nend x" leaves "a\n". Without
    // any end line the whole text is the body.
    const qsizetype end = text.lastIndexOf("\nend ");
    QByteArray body = end >= 0 ? text.left(end + 1) : text;
    QByteArrayList lines = body.split('\n');
    for (QByteArray& line : lines) {
        if (line.startsWith("image ")) {
            // Percent-encoding turns blanks and line breaks in the path into escapes, so the value
            // stays on its one line.
            line = "image " + QUrl::toPercentEncoding(imagePath);
        }
    }
    body = lines.join('\n');
    // The checksum has to follow the join, since it covers the body with its new image lines.
    const std::uint32_t crc = Crc32(std::span(reinterpret_cast<const std::uint8_t*>(body.data()),
                                              static_cast<std::size_t>(body.size())));
    // Padded on the left to eight digits: 0x1A2B becomes 00001a2b.
    body += "end " + QByteArray::number(crc, 16).rightJustified(8, '0') + '\n';
    return ByteArray(body.begin(), body.end());
}

bool IsStoreMessage(const QString& message) {
    return message.startsWith(u"Restore point ") || message.startsWith(u"The restore points ") ||
           message.contains(u" is not a restore point index of this Brickyard: ") ||
           message.contains(u" has 0 restore points;");
}

// The index is planted as index-1 beside the patch, then read through the store as if it had
// written both. The folder is emptied first because the scratch folder outlives one input.
void Use(std::span<const std::uint8_t> index, std::span<const std::uint8_t> patch) {
    const QString userData = fuzz::ScratchPath(QStringLiteral("user"));
    const QString image = fuzz::ScratchPath(QStringLiteral("image.nes"));
    const RestorePointStore store(userData, image);
    QDir(store.folder()).removeRecursively();
    QDir().mkpath(store.folder());
    fuzz::WriteFileBytes(store.folder() + QStringLiteral("/index-1"), index);
    fuzz::WriteFileBytes(store.folder() + QStringLiteral("/1.bps"), patch);
    // The same patch lies under both names, so points with id 1 or 2 each find a file.
    fuzz::WriteFileBytes(store.folder() + QStringLiteral("/2.bps"), patch);
    try {
        const RestorePointIndex points = store.index();
        // Points are counted from 1 here, so n = 1 is points[0]; stopping at three bounds the work
        // an index with many points can cause.
        for (int n = 1; n <= std::min<qsizetype>(points.points.size(), 3); ++n) {
            try {
                const ByteArray before = store.bytesBefore(n);
                // The inner try lets the next point be tested after this one is refused.
                fuzz::Require(ContentIdOf(before) == points.points[n - 1].before,
                              "a restore point gave bytes other than its index records");
            } catch (const Error& error) {
                fuzz::Require(IsStoreMessage(error.message()),
                              "a restore point was refused without saying so");
            }
        }
    } catch (const Error& error) {
        fuzz::Require(IsStoreMessage(error.message()), "an index was refused without saying so");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::PatchInput input = fuzz::SplitPatchInput(fuzz::AsBytes(data, size));
    static const bool imageWritten = [] {
        fuzz::WriteFileBytes(fuzz::ScratchPath(QStringLiteral("image.nes")),
                             fuzz::MakeSmallImage(3).rom);
        return true;
    }();
    (void)imageWritten;

    try {
        const RestorePointIndex index = DecodeRestorePointIndex(input.source, u"index"_qs);
        const ByteArray again = EncodeRestorePointIndex(index);
        const RestorePointIndex back = DecodeRestorePointIndex(again, u"index"_qs);
        // Two encodings are compared, not an encoding with the input, which may spell the same
        // index in another way.
        fuzz::Require(EncodeRestorePointIndex(back) == again,
                      "an index does not read back as it was written");
    } catch (const Error& error) {
        fuzz::Require(error.message().startsWith(u"index is not a restore point index of this "),
                      "an index was refused without saying so");
    }
    Use(input.source, input.patch);
    Use(Sealed(input.source, CanonicalImagePath(fuzz::ScratchPath(QStringLiteral("image.nes")))),
        input.patch);
    return 0;
}
