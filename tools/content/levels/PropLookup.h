#pragma once
// The prop table entry of an image file, or nothing.
#include "gamedata/Props.h"

#include <string_view>

namespace content::levels {

inline const gamedata::Prop* FindProp(std::string_view file) {
    for (const auto& prop : gamedata::kProps)
        if (prop.file == file) return &prop;
    return nullptr;
}

} // namespace content::levels
