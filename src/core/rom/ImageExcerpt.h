#pragma once

#include <cstdint>
#include <map>

#include "core/Bytes.h"

namespace brickyard {

// Some byte ranges of an image file, at their offsets, and the size of the
// whole file: what a reader that needs only a few bytes of a large image
// keeps of it.
class ImageExcerpt {
public:
    explicit ImageExcerpt(std::int64_t imageSize) : size_(imageSize) {}

    std::int64_t size() const { return size_; }

    // Keeps the bytes read at `first`, joined with the ranges they overlap or
    // touch. Bytes that would lie outside the image are a caller's mistake
    // and are not kept.
    void add(std::int64_t first, ByteArray bytes);

    // The bytes first..first + count - 1, or null when they were not all
    // read in one joined range.
    const std::uint8_t* find(std::int64_t first, std::int64_t count) const;

private:
    std::int64_t size_;
    // Joined ranges by their first offset; none overlap or touch.
    std::map<std::int64_t, ByteArray> ranges_;
};

} // namespace brickyard
