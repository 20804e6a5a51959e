// Recovery data as given and sealed (its checksum written anew, so that
// mutations reach the fields): refused with the reader's message, or read
// into data that, written again, reads back the same.

#include "FuzzSupport.h"
#include "core/Crc32.h"
#include "core/Error.h"
#include "core/history/RecoveryFile.h"

using namespace brickyard;

namespace {

void Read(std::span<const std::uint8_t> bytes) {
    try {
        const RecoveryData data = DecodeRecoveryData(bytes, u"recovery"_qs);
        const RecoveryData back = DecodeRecoveryData(EncodeRecoveryData(data), u"recovery"_qs);
        fuzz::Require(back.imagePath == data.imagePath && back.phase == data.phase &&
                          back.saved == data.saved && back.bytes == data.bytes,
                      "recovery data does not read back as it was written");
    } catch (const Error& error) {
        fuzz::Require(error.message().startsWith(u"recovery is not recovery data of this "),
                      "recovery data was refused without saying so");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzz::AsBytes(data, size);
    Read(input);
    // "\nend XXXXXXXX\n" closes the data: the same with the checksum of all
    // before it.
    constexpr std::size_t kEndLine = 14;
    if (input.size() >= kEndLine) {
        ByteArray sealed(input.begin(), input.end());
        const std::size_t body = sealed.size() - kEndLine + 1;
        const QByteArray crc =
            QByteArray::number(Crc32(std::span(sealed).first(body)), 16).rightJustified(8, '0');
        std::copy(crc.begin(), crc.end(), sealed.begin() + static_cast<std::ptrdiff_t>(body + 4));
        Read(sealed);
    }
    return 0;
}
