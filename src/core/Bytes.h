#pragma once

#include <cstdint>
#include <vector>

namespace brickyard {

// A whole file's bytes in file order: index = offset in the file.
using ByteArray = std::vector<std::uint8_t>;

} // namespace brickyard
