#pragma once
// PNG through libpng (fuzzed upstream): every colour type and bit depth, transparency kept.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/image/Image.h"

namespace engine {

bool DecodePng(const uint8_t* data, size_t size, Image& out, std::string& error);

} // namespace engine
