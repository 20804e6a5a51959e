// FCEUX save states of any bytes: the input read as a whole file, and as the
// body of a file put together here, once stored and once compressed, so that
// mutations reach the sections and chunks behind the header and zlib. A
// state is either refused with an Error or gives 2 KiB of RAM whose bytes
// are the designer levels; stored and compressed, one body reads the same.

#include "FuzzSupport.h"
#include "core/Error.h"
#include "core/exchange/FceuxState.h"
#include "core/exchange/SaveState.h"
#include "support/FceuxStateBuilder.h"

using namespace brickyard;

namespace {

struct Outcome {
    ByteArray ram;
    QString refusal;
};

Outcome Read(std::span<const std::uint8_t> file) {
    Outcome outcome;
    try {
        outcome.ram = FceuxStateRam(file);
    } catch (const Error& error) {
        fuzz::Require(error.message().startsWith(u"Brickyard cannot read this FCEUX save state: "),
                      "a save state was refused without saying so");
        outcome.refusal = error.message();
        return outcome;
    }
    fuzz::Require(outcome.ram.size() == kNesRamBytes, "the RAM read is not 2 KiB");
    for (int level = 0; level < kDesignerLevels; ++level) {
        const LevelBytes bytes = DesignerLevel(file, level);
        fuzz::Require(std::equal(bytes.begin(), bytes.end(),
                                 outcome.ram.begin() +
                                     DesignerLevelRamAddresses[static_cast<std::size_t>(level)]),
                      "a designer level is not the RAM's bytes");
    }
    return outcome;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> input = fuzz::AsBytes(data, size);
    if (IsFceuxState(input)) {
        Read(input);
    }
    const ByteArray body(input.begin(), input.end());
    const Outcome stored = Read(fixtures::FceuxStateFile(body, fixtures::FceuxBody::Stored));
    const Outcome compressed =
        Read(fixtures::FceuxStateFile(body, fixtures::FceuxBody::Compressed));
    fuzz::Require(stored.ram == compressed.ram && stored.refusal == compressed.refusal,
                  "a body reads differently stored and compressed");
    return 0;
}
