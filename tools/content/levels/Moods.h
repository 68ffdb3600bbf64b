#pragma once
// The look of a level: lights, fog, sky, ground colours and what info.zqi says by default for it.
#include <cstdint>
#include <string_view>

namespace content::levels {

struct Colour {
    float r, g, b;
};

struct Mood {
    std::string_view name;
    bool snowing, night;
    int plantSet;             // tree_tex_no, grass_tex_no, other_tex_no
    std::string_view ambient; // ambient loop name
    Colour light1, light2, fog;
    float fogStart, fogEnd;
    uint32_t tint; // 0xAARRGGBB the props are tinted with
    Colour skyTop, skyHorizon, cloud;
    float stars; // 0..1
    Colour grass, grassDry, path, rock, shore;
};

// Nothing for an unknown name.
const Mood* FindMood(std::string_view name);

} // namespace content::levels
