#pragma once
// A picture's size from its header alone, before any pixel is decoded: what a budget of decoded pixels
// needs to refuse a picture without paying for it.
#include <cstddef>
#include <cstdint>

namespace engine {

// Width times height as the header states it (a bottom-up BMP's negative height counts as its size);
// nothing when the header is not one the decoders read, in which case they report what is wrong.
bool ReadImagePixels(const uint8_t* data, size_t size, bool isDds, long long& pixels);

} // namespace engine
