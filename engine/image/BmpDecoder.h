#pragma once
// BMP reader for what paint programs write: 1, 4 or 8 bits with a palette, 16, 24 or 32 bits (plain or
// with bit masks), bottom-up or top-down. The pixel rows the header promises must lie inside the file
// before anything is allocated, so a small file that claims a huge picture is refused at once.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/image/Image.h"

namespace engine {

bool DecodeBmp(const uint8_t* data, size_t size, Image& out, std::string& error);

} // namespace engine
