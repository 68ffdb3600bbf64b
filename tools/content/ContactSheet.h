#pragma once
// One labelled picture of everything the tool drew, with the soldier assembled in every pose.
#include "Canvas.h"

#include <map>
#include <string>

namespace content {

bool WriteContactSheet(const std::string& file, const std::map<std::string, Image>& images,
                       std::string& error,
                       bool figuresOnly = false); // figuresOnly: the assembled soldiers, large

} // namespace content
