#pragma once

#include <cstdint>
#include <span>

#include "core/Bytes.h"
#include "core/rom/ImageExcerpt.h"

namespace brickyard {

// What the layout check and the block sheet read an image through: either
// the whole image, or an excerpt of one that holds only the bytes they read.
// A view: the bytes stay where they are held, and must outlive it.
class ImageBytes {
public:
    // The whole image. Implicit, so that readers of a whole image pass its
    // bytes as they are.
    ImageBytes(std::span<const std::uint8_t> whole)
        : whole_(whole), size_(static_cast<std::int64_t>(whole.size())) {}
    ImageBytes(const ByteArray& whole) : ImageBytes(std::span<const std::uint8_t>(whole)) {}
    // Only the excerpt's bytes, in an image of its size.
    ImageBytes(const ImageExcerpt& excerpt) : excerpt_(&excerpt), size_(excerpt.size()) {}

    // The size of the whole image.
    std::int64_t size() const { return size_; }

    // The bytes first..first + count - 1; null when they lie outside the
    // image, or in an excerpt that does not hold them.
    const std::uint8_t* find(std::int64_t first, std::int64_t count) const {
        if (first < 0 || count < 0 || first > size_ - count) {
            return nullptr;
        }
        if (excerpt_ != nullptr) {
            return excerpt_->find(first, count);
        }
        return whole_.data() + first;
    }

private:
    std::span<const std::uint8_t> whole_;
    const ImageExcerpt* excerpt_ = nullptr;
    std::int64_t size_ = 0;
};

} // namespace brickyard
