#pragma once
// JPEG through libjpeg-turbo (fuzzed upstream): baseline and progressive, grey, colour and CMYK.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/image/Image.h"

namespace engine {

bool DecodeJpeg(const uint8_t* data, size_t size, Image& out, std::string& error);

} // namespace engine
