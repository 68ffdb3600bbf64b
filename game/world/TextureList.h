#pragma once
// A level's textures list: one image name per line, "+" for an unused kind.
#include <string>
#include <string_view>
#include <vector>

// Splits the text into at most maxLines names: line ends (LF or CRLF) and trailing blanks are dropped,
// and a UTF-8 byte-order mark that some editors put before the first line is skipped.
std::vector<std::string> ParseTextureList(std::string_view text, size_t maxLines);
