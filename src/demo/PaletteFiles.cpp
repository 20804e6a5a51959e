#include "demo/PaletteFiles.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace brickyard {
namespace {

// The console's video output, measured in volts above sync. A colour in row
// r ($r0..$rF) swings between kLow[r] and kHigh[r]; black is the blanking
// level and white the brightest level the console makes.
constexpr double kLow[4] = {0.350, 0.518, 0.962, 1.550};
constexpr double kHigh[4] = {1.094, 1.506, 1.962, 1.962};
constexpr double kBlack = 0.518;
constexpr double kWhite = 1.962;

// The colour subcarrier is drawn as 12 samples a cycle, so the 12 hues of
// columns 1..12 lie 30 degrees apart. Column 0 stays at the high level,
// column D at the low one, and columns E and F output black. The colour
// burst has the phase of column 8, and a television takes the burst as the
// -U direction (a yellowish brown).
constexpr int kSamples = 12;
constexpr int kBurstColumn = 8;

struct Signal {
    double luma = 0;                 // 0 black .. 1 white
    std::complex<double> chroma = 0; // against the burst; its angle is the hue
};

std::array<double, kSamples> wave(int colour) {
    const int row = colour >> 4 & 3;
    const int column = colour & 15;
    std::array<double, kSamples> samples{};
    for (int k = 0; k < kSamples; ++k) {
        double level = 0;
        if (column >= 14) {
            level = kBlack;
        } else if (column == 0) {
            level = kHigh[row];
        } else if (column == 13) {
            level = kLow[row];
        } else {
            level = (k + column) % kSamples < kSamples / 2 ? kHigh[row] : kLow[row];
        }
        samples[static_cast<std::size_t>(k)] = (level - kBlack) / (kWhite - kBlack);
    }
    return samples;
}

// The mean and the subcarrier component of one cycle of the wave.
std::complex<double> fundamental(const std::array<double, kSamples>& samples) {
    std::complex<double> sum = 0;
    for (int k = 0; k < kSamples; ++k) {
        const double angle = 2 * std::numbers::pi * k / kSamples;
        sum += samples[static_cast<std::size_t>(k)] * std::polar(1.0, -angle);
    }
    return 2.0 * sum / static_cast<double>(kSamples);
}

Signal decode(int colour) {
    const auto samples = wave(colour);
    Signal signal;
    for (const double s : samples) {
        signal.luma += s / kSamples;
    }
    const std::complex<double> chroma = fundamental(samples);
    if (std::abs(chroma) > 1e-9) {
        // Burst phase from a wave of column 8 in any row with colour.
        const std::complex<double> burst = fundamental(wave(0x10 | kBurstColumn));
        signal.chroma = chroma * std::conj(burst) / std::abs(burst);
    }
    return signal;
}

std::uint8_t toByte(double value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255.0));
}

PaletteFileBytes fromColours(const NESColourTable& colours) {
    PaletteFileBytes bytes{};
    for (std::size_t n = 0; n < colours.size(); ++n) {
        bytes[3 * n] = static_cast<std::uint8_t>(colours[n] >> 16);
        bytes[3 * n + 1] = static_cast<std::uint8_t>(colours[n] >> 8);
        bytes[3 * n + 2] = static_cast<std::uint8_t>(colours[n]);
    }
    return bytes;
}

constexpr ShippedPalette kShipped[] = {
    {"builtin.pal", "The editor's built-in colours", BuiltinPaletteFile},
    {"ntsc.pal", "Computed from a model of the NTSC video signal", NtscPaletteFile},
    {"greyscale.pal", "Shades of grey, the brightness of the NTSC model", GreyscalePaletteFile},
};

} // namespace

PaletteFileBytes BuiltinPaletteFile() {
    return fromColours(LoadDefaultPalette());
}

PaletteFileBytes NtscPaletteFile() {
    PaletteFileBytes bytes{};
    for (int n = 0; n < kNesColourCount; ++n) {
        const Signal s = decode(n);
        // The burst lies on -U, so turning the chroma by half a circle puts
        // it on the (U, V) axes the television decodes.
        const double u = -s.chroma.real();
        const double v = -s.chroma.imag();
        const std::size_t at = static_cast<std::size_t>(3 * n);
        bytes[at] = toByte(s.luma + 1.13983 * v);
        bytes[at + 1] = toByte(s.luma - 0.39465 * u - 0.58060 * v);
        bytes[at + 2] = toByte(s.luma + 2.03211 * u);
    }
    return bytes;
}

PaletteFileBytes GreyscalePaletteFile() {
    PaletteFileBytes bytes{};
    for (int n = 0; n < kNesColourCount; ++n) {
        const std::uint8_t grey = toByte(decode(n).luma);
        std::fill_n(bytes.begin() + 3 * n, 3, grey);
    }
    return bytes;
}

std::span<const ShippedPalette> ShippedPalettes() {
    return kShipped;
}

QString PaletteListText() {
    QString text;
    for (const ShippedPalette& palette : kShipped) {
        text += QStringLiteral("%1: %2\n")
                    .arg(QLatin1String(palette.fileName), QLatin1String(palette.description));
    }
    return text;
}

} // namespace brickyard
