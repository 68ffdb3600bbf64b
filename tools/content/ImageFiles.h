#pragma once
// Writes images in the format their file name asks for: .dds (DXT1, DXT5 or 32-bit BGRA),
// .jpg, .png, .bmp (24-bit).
#include "Canvas.h"

#include <string>

namespace content {

enum class DdsChoice {
    Auto, // DXT5 when the image has transparency, DXT1 when it is opaque
    Uncompressed,
};

bool WriteImageFile(const std::string& path, const Image& image, DdsChoice choice, std::string& error);

// Creates the folders of a file path.
bool EnsureParentDir(const std::string& path, std::string& error);

bool WriteTextFile(const std::string& path, const std::string& text, std::string& error);

} // namespace content
