/*
 * Compares two images under one layout and lists the phases that differ with both decoded grids, a
 * changed lives byte and the runs of differing bytes elsewhere. CompareImages first has
 * RequireInside check both images, and the unchecked offsets used afterwards rely on that.
 * OwnedSpans then gives the stretches already accounted for, and the gaps between them go to
 * AddRuns, which finds the runs with FindFirst. Phases are added in ascending order, which the
 * binary searches of ImageDifference depend on.
 */
#include "core/compare/ImageComparison.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include "core/Error.h"
#include "core/rom/LevelCodec.h"
#include "core/rom/PhaseSpan.h"

#include <QCoreApplication>

namespace brickyard {
namespace {

// A half-open stretch of image bytes: begin belongs to it, end does not.
struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;
};

// The bytes that belong to a phase or the lives byte, merged into ascending
// disjoint spans.
std::vector<Span> OwnedSpans(const RomLayout& layout) {
    // The offsets are cast to unsigned without a check, so RequireInside must have accepted the
    // layout first.
    std::vector<Span> spans;
    spans.reserve(static_cast<std::size_t>(layout.NumberOfLevels) + 1);
    for (int p = 0; p < layout.NumberOfLevels; ++p) {
        const auto offset =
            static_cast<std::size_t>(layout.LevelOffsets[static_cast<std::size_t>(p)]);
        spans.push_back({offset, offset + kLevelBytes});
    }
    const auto byBegin = [](const Span& a, const Span& b) { return a.begin < b.begin; };
    // Descriptions list the phases in ascending order, so this rarely sorts.
    if (!std::is_sorted(spans.begin(), spans.end(), byBegin)) {
        std::sort(spans.begin(), spans.end(), byBegin);
    }
    const auto lives = static_cast<std::size_t>(layout.StartingLivesOffset);
    const Span livesSpan{lives, lives + 1};
    // Inserting at the upper bound keeps the order without sorting again. It also leaves at least
    // one span when there are no phases, so front() below is valid.
    spans.insert(std::upper_bound(spans.begin(), spans.end(), livesSpan, byBegin), livesSpan);
    // Merged in place, the open span kept in a local rather than read back
    // from the vector at every step.
    std::size_t kept = 0;
    Span open = spans.front();
    for (const Span& span : spans) {
        // Spans that only touch merge too, as no byte lies between them: 10 to 20 and 20 to 30
        // become 10 to 30. The first span merges with itself, so kept stays behind the span being
        // read and no unread span is overwritten.
        if (span.begin <= open.end) {
            open.end = std::max(open.end, span.end);
        } else {
            spans[kept++] = open;
            open = span;
        }
    }
    spans[kept++] = open;
    spans.resize(kept);
    return spans;
}

// The first index in [from, to) where the bytes differ (or are the same, with
// `differ` false); `to` when there is none. Whole words are compared while
// they can decide nothing, since most bytes of two images match.
std::size_t FindFirst(const std::uint8_t* a, const std::uint8_t* b, std::size_t from,
                      std::size_t to, bool differ) {
    std::size_t i = from;
    if (differ) {
        while (i + sizeof(std::uint64_t) <= to) {
            std::uint64_t x = 0;
            std::uint64_t y = 0;
            // Copied with memcpy because i need not be aligned for a 64-bit read.
            std::memcpy(&x, a + i, sizeof x);
            std::memcpy(&y, b + i, sizeof y);
            if (x != y) {
                break;
            }
            i += sizeof(std::uint64_t);
        }
    }
    // Goes on while the bytes are not in the wanted state, and so finds the exact byte inside the
    // word that stopped the loop above, or checks the last few bytes too short for a word.
    while (i < to && (a[i] != b[i]) != differ) {
        ++i;
    }
    return i;
}

// Appends the differing runs of [from, to) in ascending order, with positions counted from the
// start of the image. Differences at 5, 6 and 9 give a run at 5 of length 2 and one at 9 of length
// 1.
void AddRuns(std::vector<ByteRun>& runs, const std::uint8_t* a, const std::uint8_t* b,
             std::size_t from, std::size_t to) {
    // Most stretches are the same in both: the library's compare settles
    // them fastest.
    if (std::memcmp(a + from, b + from, to - from) == 0) {
        return;
    }
    std::size_t i = from;
    while (i < to) {
        const std::size_t start = FindFirst(a, b, i, to, true);
        if (start == to) {
            return;
        }
        // The byte at start differs, so end is at least start + 1: no run is empty and the loop
        // moves on each time.
        const std::size_t end = FindFirst(a, b, start, to, false);
        runs.push_back({static_cast<std::int64_t>(start), static_cast<std::int64_t>(end - start)});
        i = end;
    }
}

void RequireInside(const RomLayout& layout, std::span<const std::uint8_t> image) {
    const std::size_t size = image.size();
    // The lowest and highest offsets settle the common case in a loop without
    // an exit; the phase to name is looked for only when one lies outside.
    const auto offsets = std::span(layout.LevelOffsets)
                             .first(static_cast<std::size_t>(std::max(layout.NumberOfLevels, 0)));
    std::int32_t lowest = 0;
    std::int32_t highest = 0;
    for (const std::int32_t offset : offsets) {
        lowest = std::min(lowest, offset);
        highest = std::max(highest, offset);
    }
    // With no phases and an image shorter than kLevelBytes this is false, but the loop below then
    // has nothing to visit and nothing is thrown.
    const bool phasesInside =
        lowest >= 0 && static_cast<std::size_t>(highest) + kLevelBytes <= size;
    for (int p = 0; !phasesInside && p < layout.NumberOfLevels; ++p) {
        if (!PhaseSpan(layout, image, p)) {
            throw Error(QCoreApplication::translate("brickyard::Errors",
                                                    "Phase %1 lies outside an image of %2 bytes.")
                            .arg(p + 1)
                            .arg(size));
        }
    }
    if (layout.StartingLivesOffset < 0 ||
        static_cast<std::size_t>(layout.StartingLivesOffset) >= size) {
        throw Error(
            QCoreApplication::translate(
                "brickyard::Errors", "The starting-lives byte lies outside an image of %1 bytes.")
                .arg(size));
    }
}

} // namespace

std::vector<CellChange> PhaseChange::cells() const {
    std::vector<CellChange> cells;
    for (int i = 0; i < kGridCells; ++i) {
        if (changed(i)) {
            const auto at = static_cast<std::size_t>(i);
            // Cells are numbered row by row, so index kGridColumns is row 1, column 0.
            cells.push_back({i / kGridColumns, i % kGridColumns, before[at], after[at]});
        }
    }
    return cells;
}

// Includes the tail of the longer image, which CompareImages stores as a run like the others.
std::int64_t ImageDifference::elsewhereBytes() const {
    return std::accumulate(elsewhere.begin(), elsewhere.end(), std::int64_t{0},
                           [](std::int64_t sum, const ByteRun& run) { return sum + run.length; });
}

// The nearest changed phase strictly after or before the given one, wrapping round at the ends;
// the given phase need not be a changed one. With 2, 5 and 9 changed, forward from 5 gives 9 and
// from 9 gives 2, and backward from 2 gives 9. A single changed phase leads back to itself.
std::optional<int> ImageDifference::nextPhase(int from, bool forward) const {
    if (phases.empty()) {
        return std::nullopt;
    }
    if (forward) {
        const auto after =
            std::upper_bound(phases.begin(), phases.end(), from,
                             [](int p, const PhaseChange& change) { return p < change.phase; });
        return after != phases.end() ? after->phase : phases.front().phase;
    }
    const auto atOrAfter =
        std::lower_bound(phases.begin(), phases.end(), from,
                         [](const PhaseChange& change, int p) { return change.phase < p; });
    return atOrAfter != phases.begin() ? std::prev(atOrAfter)->phase : phases.back().phase;
}

// Null when the phase did not change. The pointer leads into phases, so it lasts only while that
// list is left alone.
const PhaseChange* ImageDifference::phase(int phase) const {
    const auto found =
        std::lower_bound(phases.begin(), phases.end(), phase,
                         [](const PhaseChange& change, int p) { return change.phase < p; });
    return found != phases.end() && found->phase == phase ? &*found : nullptr;
}

ImageDifference CompareImages(const RomLayout& layout, std::span<const std::uint8_t> before,
                              std::span<const std::uint8_t> after) {
    // Checked before anything else, because the count decides how many entries of LevelOffsets the
    // steps below read.
    if (layout.NumberOfLevels < 0 || layout.NumberOfLevels > kMaxLevels) {
        throw Error(
            QCoreApplication::translate(
                "brickyard::Errors", "The description names %1 phases; Brickyard compares 0 to %2.")
                .arg(layout.NumberOfLevels)
                .arg(kMaxLevels));
    }
    RequireInside(layout, before);
    RequireInside(layout, after);
    ImageDifference difference;
    difference.phases.reserve(static_cast<std::size_t>(layout.NumberOfLevels));
    const std::uint8_t* a = before.data();
    const std::uint8_t* b = after.data();

    for (int p = 0; p < layout.NumberOfLevels; ++p) {
        const auto offset =
            static_cast<std::size_t>(layout.LevelOffsets[static_cast<std::size_t>(p)]);
        if (std::memcmp(a + offset, b + offset, kLevelBytes) == 0) {
            continue;
        }
        // Built in place from the decoded grids: clearing the change first,
        // or copying it whole, costs more than decoding both.
        difference.phases.emplace_back(p, LoadLevel(ConstPackedLevel(a + offset, kLevelBytes)),
                                       LoadLevel(ConstPackedLevel(b + offset, kLevelBytes)));
    }

    const auto lives = static_cast<std::size_t>(layout.StartingLivesOffset);
    if (a[lives] != b[lives]) {
        difference.lives = LivesChange{a[lives], b[lives]};
    }

    const std::size_t common = std::min(before.size(), after.size());
    // The end of the owned bytes passed so far. With owned spans 16 to 24 and 40 to 41 and 50
    // common bytes, the gaps compared are 0 to 16, 24 to 40 and 41 to 50.
    std::size_t gapStart = 0;
    for (const Span& owned : OwnedSpans(layout)) {
        const std::size_t gapEnd = std::min(owned.begin, common);
        if (gapStart < gapEnd) {
            AddRuns(difference.elsewhere, a, b, gapStart, gapEnd);
        }
        gapStart = std::max(gapStart, owned.end);
    }
    if (gapStart < common) {
        AddRuns(difference.elsewhere, a, b, gapStart, common);
    }
    if (before.size() != after.size()) {
        // The tail is a run of its own, not joined to one that ends at the common length: sizes of
        // 60 and 50 add a run at 50 of length 10.
        difference.elsewhere.push_back(
            {static_cast<std::int64_t>(common),
             static_cast<std::int64_t>(std::max(before.size(), after.size()) - common)});
    }
    return difference;
}

} // namespace brickyard
