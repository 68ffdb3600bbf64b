/*
 * Paints a level's pictures pixel by pixel in memory and encodes them to disk. The Paint functions
 * layer colours from the level's mood with seeded noise, and the colour map also reads the height
 * map; the same level therefore gives the same pictures on each run. They fill a Pixels buffer
 * through Set, which turns float colours into bytes. WritePixels then picks the encoder from the
 * file extension, and only the DDS path keeps alpha.
 */
#include "LevelImages.h"

#include "Noise.h"
#include "gamedata/DdsFormat.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

namespace content::levels {
namespace {

// The clamp lets callers pass a t outside 0 to 1 without overshooting either colour.
Colour Mix(Colour a, Colour b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Colour Scale(Colour c, float f) {
    return {c.r * f, c.g * f, c.b * f};
}
uint8_t Byte(float v) {
    // Adding a half rounds to the nearest byte instead of cutting down: 0.5 becomes 127.5, then
    // 128.
    return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

bool EndsWith(const std::string& s, const char* ext) {
    const std::string e(ext);
    return s.size() >= e.size() && s.compare(s.size() - e.size(), e.size(), e) == 0;
}

bool WriteDds(const std::string& path, const Pixels& img) {
    using namespace gamedata::dds;
    Header h = MakeHeader(Encoding::Bgra8, uint32_t(img.width), uint32_t(img.height));
    // The buffer starts with room for the 4-byte magic and the header right behind it; the pixels
    // are appended after them.
    std::vector<uint8_t> bytes(4 + sizeof(Header));
    const uint32_t magic = kMagic;
    std::memcpy(bytes.data(), &magic, 4);
    std::memcpy(bytes.data() + 4, &h, sizeof(Header));
    for (std::size_t i = 0; i < img.rgba.size(); i += 4) {
        const uint8_t* p = &img.rgba[i];
        // Pixels holds red first, while the header announces BGRA, so red and blue swap places.
        bytes.insert(bytes.end(), {p[2], p[1], p[0], p[3]});
    }
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

} // namespace

unsigned ImageSeed(const CompiledLevel& level, unsigned salt) {
    // Levels lie 7907 apart, so small salts, and the small offsets painters add to the seed, do
    // not run into the next level's range. Level 3 with salt 11 gives 23732.
    return unsigned(level.number) * 7907u + salt;
}

// There is no bounds check: rgba must already hold width * height * 4 bytes and x, y must lie
// inside the picture.
void Pixels::Set(int x, int y, Colour c, float a) {
    uint8_t* p = &rgba[(std::size_t(y) * width + x) * 4];
    p[0] = Byte(c.r);
    p[1] = Byte(c.g);
    p[2] = Byte(c.b);
    p[3] = Byte(a);
}

// The detail picture brightens the ground by up to a quarter on snow: the brightest colours bend
// under 0.78 (hue kept) so that snow keeps its texture instead of burning to white.
Colour Headroom(Colour c) {
    constexpr float knee = 0.6f, top = 0.78f;
    const float m = std::max({c.r, c.g, c.b});
    if (m <= knee) return c;
    // The curve leaves the knee without a jump and approaches top without passing it: a brightest
    // channel of 1.0 comes out near 0.776. Scaling all three channels by the same factor is what
    // keeps the hue.
    return Scale(c, (knee + (top - knee) * std::tanh((m - knee) / (top - knee))) / m);
}

Pixels PaintColourMap(const CompiledLevel& level) {
    const Mood& m = *level.mood;
    const auto& land = level.land;
    // Two texels per world unit: the ground right in front of the camera shows stones and tufts, not a smear.
    constexpr int kTexelsPerUnit = 2;
    // A grid of countX points has countX - 1 intervals, so the picture covers exactly the ground
    // between the first and last points.
    Pixels img{int((land.countX - 1) * land.spacingX) * kTexelsPerUnit,
               int((land.countZ - 1) * land.spacingZ) * kTexelsPerUnit,
               {}};
    img.rgba.resize(std::size_t(img.width) * img.height * 4);
    const unsigned seed = ImageSeed(level, 11);
    for (int pz = 0; pz < img.height; ++pz) {
        // The half takes the sample at the texel's centre: row 0 is z = 0.25.
        const float z = (float(pz) + 0.5f) / kTexelsPerUnit;
        for (int px = 0; px < img.width; ++px) {
            const float x = (float(px) + 0.5f) / kTexelsPerUnit;
            const float h = land.HeightAt(x, z);
            const float slope = std::hypot(land.HeightAt(x + 1, z) - land.HeightAt(x - 1, z),
                                           land.HeightAt(x, z + 2) - land.HeightAt(x, z - 2)) /
                                2;
            Colour c = Mix(m.grass, m.grassDry, Fractal(x / 18, z / 18, seed));
            // A trodden path along the soldiers' line.
            const float path = std::clamp(1.5f - std::abs(z - 24.8f) / 4.0f, 0.0f, 1.0f);
            // The path has full strength within 2 units of z = 24.8 and is gone 6 units away; the
            // noise breaks it up so that grass shows through.
            c = Mix(c, m.path, path * (0.55f + 0.45f * Noise(x / 3, z / 3, seed + 5)));
            // Rock begins at a slope of 0.7 and covers fully from about 1.37. It is laid over
            // grass and path, so steep ground hides both.
            c = Mix(c, m.rock, std::clamp((slope - 0.7f) * 1.5f, 0.0f, 1.0f));
            // Pebbles and clods in front of the soldiers' line, where the camera sees the ground up close.
            if (z < 26 && Lattice(px, pz, seed + 13) > 0.97f)
                c = Mix(c, Lattice(px, pz, seed + 17) > 0.5f ? m.rock : Scale(c, 0.6f), 0.7f);
            // Shore covers fully at or below the water line and fades out 1.2 units above it:
            // ground 0.6 above gets half. Coming after the other layers, it tints rock and pebbles
            // too.
            if (level.water)
                c = Mix(c, m.shore, std::clamp(1.0f - (h - level.waterHeight) / 1.2f, 0.0f, 1.0f));
            // Slopes facing the light (from the upper left) are brighter.
            const float lit =
                std::clamp((land.HeightAt(x - 1, z) - land.HeightAt(x + 1, z)) * 0.25f, -0.25f, 0.25f);
            c = Scale(c, (0.85f + 0.3f * Noise(x * 1.7f, z * 1.7f, seed + 9)) * (1 + lit));
            // Headroom has to come last, since the shading above can push a colour past 1 and Set
            // would clip it flat.
            img.Set(px, pz, Headroom(c));
        }
    }
    return img;
}

Pixels PaintSky(const CompiledLevel& level) {
    const Mood& m = *level.mood;
    Pixels img{1024, 512, std::vector<uint8_t>(1024 * 512 * 4)};
    const unsigned seed = ImageSeed(level, 37);
    for (int y = 0; y < img.height; ++y) {
        const float t = float(y) / float(img.height - 1);
        // Squaring t holds the top colour longer: halfway down only a quarter of the horizon
        // colour is mixed in.
        const Colour base = Mix(m.skyTop, m.skyHorizon, t * t);
        for (int x = 0; x < img.width; ++x) {
            // Clouds wrap around horizontally; they thin out towards the top.
            const float u = float(x) / 1024.0f * 8.0f;
            const float cloud =
                std::clamp((Fractal(u, float(y) / 80.0f, seed, 8, 0) - 0.52f) * 3.0f, 0.0f, 1.0f);
            Colour c = Mix(base, m.cloud, cloud * (0.3f + 0.6f * t));
            // The threshold rises to 1 at the bottom row, so stars grow rarer towards the horizon.
            // With m.stars at 1 the top row needs a value above 0.996.
            if (m.stars > 0 && Lattice(x, y, seed + 1) > 1.0f - 0.004f * m.stars * (1 - t))
                c = Mix(c, {1, 1, 0.95f}, 0.9f * (1 - cloud));
            img.Set(x, y, c);
        }
    }
    return img;
}

Pixels PaintWater(const CompiledLevel& level) {
    const Mood& m = *level.mood;
    Pixels img{128, 128, std::vector<uint8_t>(128 * 128 * 4)};
    const unsigned seed = ImageSeed(level, 41);
    const Colour deep = Mix({0.1f, 0.3f, 0.45f}, m.fog, 0.25f), light = Mix(deep, m.skyHorizon, 0.6f);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            // x / 16 runs over 8 cells and y / 8 over 16, the same counts handed to Noise so that
            // the picture repeats without a seam; change size, divisors and counts together.
            const float r = Noise(float(x) / 16.0f, float(y) / 8.0f, seed, 8, 16);
            // Squaring r keeps most of the surface near the deep colour and leaves the light one
            // for the peaks.
            img.Set(x, y, Mix(deep, light, r * r), 0.7f);
        }
    return img;
}

bool WritePixels(const std::string& path, const Pixels& img, std::string& error) {
    bool ok = false;
    if (EndsWith(path, ".dds")) {
        ok = WriteDds(path, img);
    } else {
        // The other formats get three bytes per pixel, so alpha is dropped here.
        std::vector<uint8_t> rgb(std::size_t(img.width) * img.height * 3);
        for (std::size_t i = 0, j = 0; i < img.rgba.size(); i += 4, j += 3)
            std::copy_n(&img.rgba[i], 3, &rgb[j]);
        if (EndsWith(path, ".bmp"))
            ok = stbi_write_bmp(path.c_str(), img.width, img.height, 3, rgb.data()) != 0;
        else if (EndsWith(path, ".jpg"))
            ok = stbi_write_jpg(path.c_str(), img.width, img.height, 3, rgb.data(), 90) != 0;
        else if (EndsWith(path, ".png"))
            ok = stbi_write_png(path.c_str(), img.width, img.height, 3, rgb.data(), img.width * 3) != 0;
    }
    // An extension that matches none of the branches leaves ok false and is reported like a failed
    // write.
    if (!ok) error = "cannot write " + path;
    return ok;
}

} // namespace content::levels
