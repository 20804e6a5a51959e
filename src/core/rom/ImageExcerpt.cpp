#include "core/rom/ImageExcerpt.h"

#include <algorithm>
#include <iterator>

namespace brickyard {

void ImageExcerpt::add(std::int64_t first, ByteArray bytes) {
    const auto count = static_cast<std::int64_t>(bytes.size());
    if (first < 0 || count == 0 || first > size_ - count) {
        return;
    }
    std::int64_t start = first;
    std::int64_t end = first + count;
    // The ranges that overlap or touch this one: from the last that starts
    // at or before it to the last that starts at or before its end.
    auto from = ranges_.upper_bound(first);
    if (from != ranges_.begin()) {
        const auto before = std::prev(from);
        if (before->first + static_cast<std::int64_t>(before->second.size()) >= first) {
            from = before;
        }
    }
    const auto to = ranges_.upper_bound(end);
    for (auto it = from; it != to; ++it) {
        start = std::min(start, it->first);
        end = std::max(end, it->first + static_cast<std::int64_t>(it->second.size()));
    }
    ByteArray joined(static_cast<std::size_t>(end - start));
    for (auto it = from; it != to; ++it) {
        std::copy(it->second.begin(), it->second.end(),
                  joined.begin() + static_cast<std::ptrdiff_t>(it->first - start));
    }
    // The new bytes last: they are the file as it is now.
    std::copy(bytes.begin(), bytes.end(),
              joined.begin() + static_cast<std::ptrdiff_t>(first - start));
    ranges_.erase(from, to);
    ranges_.emplace(start, std::move(joined));
}

const std::uint8_t* ImageExcerpt::find(std::int64_t first, std::int64_t count) const {
    auto it = ranges_.upper_bound(first);
    if (it == ranges_.begin()) {
        return nullptr;
    }
    --it;
    const std::int64_t within = first - it->first;
    if (count < 0 || within + count > static_cast<std::int64_t>(it->second.size())) {
        return nullptr;
    }
    return it->second.data() + within;
}

} // namespace brickyard
