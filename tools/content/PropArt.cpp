// World props for the levels: plant sets, bushes, flowers, buildings, crates, walls, the end flag.
#include "Jobs.h"
#include "Scenery.h"

#include "gamedata/Props.h"

#include <cmath>
#include <string>

namespace content {

namespace {

// Draws the props listed in gamedata::kProps and registers each as a billboard under gfx/ with the
// prop's file name and pixel size. AddPropImages chooses the drawing from the prop's kind and from
// parts of the file name, such as the stem before the first underscore or dot, a number or the
// word snieg. The choice becomes a callback that draws in full picture coordinates, and a shared
// wrapper shrinks the result. An unknown stem falls through to the last drawing of its kind, so a
// misspelt name gives different art, not an error.
constexpr double kLine = 5;

// The crate fills its picture (inside the outline's margin): one stacked on another rests on it instead of
// floating above a band of empty picture.
void Crate(cairo_t* cr, double s, bool metal) {
    // Half of the 5 pixel outline falls outside the path, so the margin has to cover 2.5 pixels; a
    // side of 128 gives 2.56.
    const double m = s * 0.02;
    RoundedRect(cr, m, m, s - 2 * m, s - 2 * m, 6);
    ShadeAndInk(cr, metal ? Hex(0x607d8b) : Hex(0xc08a4b), kLine);
    cairo_rectangle(cr, s * 0.18, s * 0.18, s * 0.64, s * 0.64);
    Ink(cr, kLine * 0.8);
    cairo_move_to(cr, s * 0.18, s * 0.18);
    cairo_line_to(cr, s * 0.82, s * 0.82);
    Ink(cr, kLine * 1.6, metal ? Hex(0x455a64) : Hex(0x8d5a2b));
    if (metal) {
        // i % 2 picks the column and i / 2 the row, so i = 2 lands at (0.2 s, 0.82 s).
        for (int i = 0; i < 4; ++i) {
            EllipsePath(cr, i % 2 ? s * 0.8 : s * 0.2, i / 2 ? s * 0.82 : s * 0.18, 5, 5);
            FillAndInk(cr, Hex(0xcfd8dc), 2);
        }
    } else {
        Splash(cr, s * 0.62, s * 0.44, s * 0.12, 31, Hex(0xe53935), 0);
    }
}

void Barrel(cairo_t* cr, double w, double h) {
    RoundedRect(cr, w * 0.12, h * 0.06, w * 0.76, h * 0.92, w * 0.16);
    ShadeAndInk(cr, Hex(0x1e88e5), kLine);
    for (double y : {0.25, 0.75}) {
        RoundedRect(cr, w * 0.1, h * y - 6, w * 0.8, 12, 5);
        ShadeAndInk(cr, Hex(0x90a4ae), kLine * 0.7);
    }
    Gloss(cr, w * 0.32, h * 0.5, w * 0.08, h * 0.3, 0.4);
    Splash(cr, w * 0.6, h * 0.45, w * 0.14, 77, Hex(0xfdd835), 0);
}

void Tyres(cairo_t* cr, double s) {
    for (int i = 0; i < 3; ++i) {
        // Stacks from the bottom up, at 0.84, 0.58 and 0.32 of s. The step of 0.26 is less than a
        // tyre's height of 0.3, so each one overlaps the one below.
        const double y = s * (0.84 - i * 0.26);
        EllipsePath(cr, s / 2, y, s * 0.44, s * 0.15);
        ShadeAndInk(cr, Hex(0x37474f), kLine);
        EllipsePath(cr, s / 2, y - s * 0.03, s * 0.22, s * 0.06);
        FillAndInk(cr, Hex(0x1c1c1c), kLine * 0.5);
    }
}

// topFraction is the share of the height the wall fills, measured from the bottom: 0.95 leaves the
// top 5 percent empty.
void Wall(cairo_t* cr, double w, double h, double topFraction) {
    const double top = h * (1 - topFraction);
    const double bw = w / 8, bh = (h - top) / 5;
    for (int row = 0; row < 5; ++row)
        for (int col = -1; col < 9; ++col) {
            const double x = col * bw + (row % 2) * bw / 2, y = top + row * bh;
            // Odd rows shift by half a brick, so the loop offers spare columns at both ends and
            // drops those that lie wholly outside the 4 pixel margins.
            if (x + bw < 4 || x > w - 4) continue;
            // Cuts the end bricks at the margins. With w = 256 a brick is 32 wide; in row 1,
            // column -1 spans -16 to 16 and is drawn from 4 to 14. The next starts at 18, which
            // keeps the usual 4 pixel joint.
            RoundedRect(cr, std::max(4.0, x + 2), y + 2, std::min(x + bw, w - 4) - std::max(4.0, x + 2) - 2,
                        bh - 4, 4);
            // The tint depends only on the position, so it repeats on every run. Row 1, column 2
            // gives 13 % 5 = 3, a mix of 0.25; the greyest brick gets a third.
            ShadeAndInk(cr, Hex(0xb0714f).Mix(Hex(0x9e9e9e), ((row * 7 + col * 3) % 5) / 12.0), kLine * 0.7);
        }
    Splash(cr, w * 0.3, top + bh * 2, bh * 0.9, 91, Hex(0x43a047), 0);
    Splash(cr, w * 0.72, top + bh * 3.2, bh * 0.7, 92, Hex(0x8e24aa), 0);
}

void Sandbags(cairo_t* cr, double w, double h) {
    const int rows = 3;
    for (int row = 0; row < rows; ++row) {
        const int n = 4 - row;
        const double bw = w / 4.2, bh = h / 3.4;
        for (int i = 0; i < n; ++i) {
            // Four bags get offsets -1.5 to 1.5 and three get -1 to 1, so each bag rests over a
            // joint. Dividing by 2 instead of 2.0 would push the rows with an even count sideways.
            // Rows rise by 0.9 of a bag's height and so overlap.
            const double cx = w / 2 + (i - (n - 1) / 2.0) * bw, cy = h - bh * (0.55 + row * 0.9);
            EllipsePath(cr, cx, cy, bw * 0.52, bh * 0.5);
            ShadeAndInk(cr, Hex(0xc8b07a), kLine * 0.8);
        }
    }
}

void Fence(cairo_t* cr, double w, double h) {
    for (double y : {0.4, 0.72}) {
        RoundedRect(cr, 4, h * y, w - 8, h * 0.12, 4);
        ShadeAndInk(cr, Hex(0xa1887f), kLine * 0.8);
    }
    for (int i = 0; i < 6; ++i) {
        // The first picket starts at 14 and the last at w - 26; as each is 12 wide, 14 pixels stay
        // free on both sides.
        const double x = 14 + i * (w - 40) / 5;
        cairo_move_to(cr, x, h - 2);
        cairo_line_to(cr, x, h * 0.16);
        cairo_line_to(cr, x + 6, h * 0.06);
        cairo_line_to(cr, x + 12, h * 0.16);
        cairo_line_to(cr, x + 12, h - 2);
        cairo_close_path(cr);
        ShadeAndInk(cr, Hex(0xbcaaa4), kLine * 0.8);
    }
}

void Rock(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, w * 0.05, h - 3);
    cairo_curve_to(cr, w * 0.05, h * 0.5, w * 0.25, h * 0.15, w * 0.5, h * 0.12);
    cairo_curve_to(cr, w * 0.8, h * 0.1, w * 0.95, h * 0.5, w * 0.95, h - 3);
    cairo_close_path(cr);
    ShadeAndInk(cr, Hex(0x90a4ae), kLine);
    Gloss(cr, w * 0.4, h * 0.35, w * 0.15, h * 0.1, 0.35);
    cairo_move_to(cr, w * 0.55, h * 0.3);
    cairo_line_to(cr, w * 0.6, h * 0.55);
    cairo_line_to(cr, w * 0.7, h * 0.6);
    Ink(cr, kLine * 0.6);
}

// A plank deck seen from the side: the walked boards on top, the beam under them, plank ends and nails.
void Deck(cairo_t* cr, double w, double h) {
    RoundedRect(cr, 2, h * 0.08, w - 4, h * 0.3, 4);
    ShadeAndInk(cr, Hex(0xc9a26b), kLine * 0.6);
    RoundedRect(cr, 2, h * 0.36, w - 4, h * 0.4, 4);
    ShadeAndInk(cr, Hex(0x8d5a2b), kLine * 0.8);
    for (int i = 0; i < 4; ++i) {
        const double x = w * (0.06 + i * 0.25);
        cairo_move_to(cr, x + w * 0.06, h * 0.1);
        cairo_line_to(cr, x + w * 0.02, h * 0.36);
        Ink(cr, kLine * 0.4);
        EllipsePath(cr, x + w * 0.1, h * 0.56, 3, 3);
        FillAndInk(cr, Hex(0x5d4037), 1.5);
    }
}

// A round wooden pile that carries a deck down into the water or the ground.
void Post(cairo_t* cr, double w, double h) {
    RoundedRect(cr, w * 0.2, 4, w * 0.6, h - 8, w * 0.2);
    ShadeAndInk(cr, Hex(0x6d4c41), kLine * 0.8);
    for (double y : {0.2, 0.5, 0.8}) {
        cairo_move_to(cr, w * 0.3, h * y);
        cairo_line_to(cr, w * 0.7, h * y + 6);
        Ink(cr, kLine * 0.4);
    }
}

void Bunker(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, w * 0.04, h - 3);
    cairo_line_to(cr, w * 0.12, h * 0.2);
    cairo_curve_to(cr, w * 0.3, h * 0.05, w * 0.7, h * 0.05, w * 0.88, h * 0.2);
    cairo_line_to(cr, w * 0.96, h - 3);
    cairo_close_path(cr);
    ShadeAndInk(cr, Hex(0x8d9a6a), kLine);
    RoundedRect(cr, w * 0.3, h * 0.36, w * 0.4, h * 0.12, 6);
    FillAndInk(cr, Hex(0x1c1c1c), kLine * 0.8);
    RoundedRect(cr, w * 0.42, h * 0.6, w * 0.16, h * 0.4 - 3, 5);
    ShadeAndInk(cr, Hex(0x4e5b31), kLine * 0.8);
    Sandbags(cr, w * 0.3, h * 0.3);
}

void PlantSetImage(cairo_t* cr, const std::string& stem, int n, int w, int h) {
    // 0 summer, 1 winter, 2 autumn, 3 dark pine forest, 4 waste ground
    const int set = (n - 1) / 3, variant = (n - 1) % 3;
    const uint32_t seed = uint32_t(n * 31 + stem.size());
    const double base = h - 4;
    if (stem == "drzewo") {
        static const TreeKind kinds[5][3] = {{TreeKind::Leafy, TreeKind::Pine, TreeKind::Birch},
                                             {TreeKind::SnowyPine, TreeKind::SnowyPine, TreeKind::Dead},
                                             {TreeKind::Autumn, TreeKind::Pine, TreeKind::Dead},
                                             {TreeKind::Fir, TreeKind::Fir, TreeKind::Pine},
                                             {TreeKind::Dead, TreeKind::Birch, TreeKind::Dead}};
        Tree(cr, w / 2.0, base, h * 0.86, kinds[set][variant], seed, 6);
    } else if (stem == "trawa") {
        static const Rgb colours[5] = {Hex(0x66bb6a), Hex(0xb0bec5), Hex(0xd4b24c), Hex(0x2e6b4a),
                                       Hex(0xbfae7a)};
        // The later sets' tufts stand closer and lower: their blades lean out further.
        const bool old = set < 3;
        // The variant rotates the heights among the tufts: in the first three sets variant 0 gives
        // 0.7, 0.8, 0.9 of h and variant 1 gives 0.8, 0.9, 0.7.
        for (int i = 0; i < 3; ++i)
            GrassTuft(cr, w * (old ? 0.22 + i * 0.26 : 0.3 + i * 0.2), base, w * 0.3,
                      h * ((old ? 0.7 : 0.5) + 0.1 * ((i + variant) % 3)), colours[set], seed + uint32_t(i),
                      2.5);
    } else {
        if (set == 3) {
            // Ferns and a toadstool or two.
            GrassTuft(cr, w * 0.35, base, w * 0.45, h * 0.6, Hex(0x3f7d4e), seed, 2.5);
            GrassTuft(cr, w * 0.65, base, w * 0.4, h * 0.5, Hex(0x356b43), seed + 1, 2.5);
            // Runs once for variants 0 and 2, twice for variant 1. The stalk goes first so that
            // the cap covers its top.
            for (int i = 0; i <= variant % 2; ++i) {
                const double x = w * (0.2 + 0.55 * i), top = base - h * (0.3 + 0.1 * i);
                RoundedRect(cr, x - w * 0.02, top, w * 0.04, base - top, 2);
                FillAndInk(cr, Hex(0xf1e7d0), 2);
                EllipsePath(cr, x, top, w * 0.07, h * 0.1);
                FillAndInk(cr, Hex(0xd84315), 2);
            }
        } else if (set == 4) {
            // Rubble and rusty weeds.
            for (int i = 0; i < 3; ++i) {
                EllipsePath(cr, w * (0.25 + i * 0.25), base - h * 0.1, w * 0.1,
                            h * (0.1 + 0.04 * ((i + variant) % 2)));
                ShadeAndInk(cr, i % 2 ? Hex(0x9e9589) : Hex(0x8a7f72), 2.5);
            }
            GrassTuft(cr, w * 0.5, base, w * 0.35, h * 0.6, Hex(0xa1673a), seed, 2.5);
        } else if (set == 1) {
            for (int i = 0; i < 3; ++i) {
                EllipsePath(cr, w * (0.25 + i * 0.25), base - h * 0.2, w * 0.16,
                            h * (0.14 + 0.04 * ((i + variant) % 2)));
                ShadeAndInk(cr, Hex(0xf4f8ff), 3);
            }
            GrassTuft(cr, w * 0.5, base - h * 0.1, w * 0.3, h * 0.55, Hex(0x8d6e63), seed, 2.5);
        } else {
            static const Rgb petals[3] = {Hex(0xff5252), Hex(0xffeb3b), Hex(0xba68c8)};
            GrassTuft(cr, w * 0.5, base, w * 0.8, h * 0.45, set == 0 ? Hex(0x558b2f) : Hex(0xa1887f), seed,
                      2.5);
            for (int i = 0; i < 4; ++i)
                Flower(cr, w * (0.2 + i * 0.2), base, h * (0.7 + 0.08 * (i % 2)),
                       set == 0 ? petals[(i + variant) % 3] : Hex(0xff8a65), seed + uint32_t(i), 2);
        }
    }
}

} // namespace

void AddPropImages(Catalogue& cat) {
    for (const auto& prop : gamedata::kProps) {
        const std::string file(prop.file);
        const std::string stem = file.substr(0, file.find_first_of("_."));
        const int w = prop.pixelsX, h = prop.pixelsY;
        // Each case must assign this. The switch has no default, so a kind without a case would
        // register an empty function, and calling that throws std::bad_function_call.
        std::function<void(cairo_t*)> draw;
        switch (prop.kind) {
        case gamedata::PropKind::Tree:
        case gamedata::PropKind::Grass:
        case gamedata::PropKind::OtherPlant: {
            // stoi reads the digits after the underscore and stops at the first other character.
            // Without an underscore npos + 1 wraps to 0, so the whole name is parsed and a leading
            // letter makes stoi throw.
            const int n = std::stoi(file.substr(file.find('_') + 1));
            draw = [stem, n, w, h](cairo_t* cr) { PlantSetImage(cr, stem, n, w, h); };
            break;
        }
        case gamedata::PropKind::Bush: {
            const bool snow = file.find("snieg") != std::string::npos;
            // The character code is both the seed and, modulo 3, the colour choice: '1' is 49 and
            // picks index 1, '2' picks 2 and '3' picks 0.
            const uint32_t seed = uint32_t(file[6]);
            static const Rgb greens[] = {Hex(0x43a047), Hex(0x7cb342), Hex(0x2e7d32)};
            const Rgb colour = snow ? Hex(0x2f6b4f) : greens[seed % 3];
            draw = [=](cairo_t* cr) { Bush(cr, w / 2.0, h - 12, w * 0.85, colour, seed, snow, 5); };
            break;
        }
        case gamedata::PropKind::Flower: {
            // Static, so the callback can still read it after this function returns; [=] copies n,
            // w and h but not this array.
            static const Rgb petals[] = {Hex(0xff5252), Hex(0xffeb3b), Hex(0x7e57c2)};
            // The character at index 6 must be '1' or higher, because a lower one would give a
            // negative index into petals.
            const int n = file[6] - '1';
            draw = [=](cairo_t* cr) {
                Flower(cr, w / 2.0, h - 2, h * 0.95, petals[n % 3], uint32_t(n), 2.5);
            };
            break;
        }
        case gamedata::PropKind::Building:
            if (stem == "bunkier") {
                draw = [=](cairo_t* cr) { Bunker(cr, w, h); };
            } else {
                const bool snow = file.find("snieg") != std::string::npos;
                const bool barn = file == "dom_2.dds";
                draw = [=](cairo_t* cr) {
                    House(cr, 8, h - 3, w - 16, h * 0.9, barn ? Hex(0xc0392b) : Hex(0xe8c07a),
                          barn ? Hex(0x5d4037) : Hex(0x4e79a7), snow, 6);
                };
            }
            break;
        case gamedata::PropKind::Solid:
            // Crates and tyres are laid out as squares of side w and ignore h, so their pictures
            // need equal sides.
            if (stem == "skrzynia")
                draw = [=, metal = file == "skrzynia_2.dds"](cairo_t* cr) { Crate(cr, w, metal); };
            else if (stem == "mur")
                draw = [=](cairo_t* cr) { Wall(cr, w, h, 0.95); };
            else if (stem == "beczka")
                draw = [=](cairo_t* cr) { Barrel(cr, w, h); };
            else if (stem == "opony")
                draw = [=](cairo_t* cr) { Tyres(cr, w); };
            else
                draw = [=](cairo_t* cr) { Sandbags(cr, w, h); };
            break;
        case gamedata::PropKind::Decor:
            if (stem == "plot")
                draw = [=](cairo_t* cr) { Fence(cr, w, h); };
            else if (stem == "pomost")
                draw = [=](cairo_t* cr) { Deck(cr, w, h); };
            else if (stem == "pal")
                draw = [=](cairo_t* cr) { Post(cr, w, h); };
            else
                draw = [=](cairo_t* cr) { Rock(cr, w, h); };
            break;
        case gamedata::PropKind::EndFlag:
            draw = [=](cairo_t* cr) { Flag(cr, w * 0.2, h - 4, h * 0.96, Hex(0xe53935), 6); };
            break;
        }
        // A little smaller about the bottom centre and lifted off the bottom row: the art stays clear of
        // every edge (a prop still meets the ground, the level compiler sinks it a little).
        cat.AddBillboard("gfx/" + file, w, h, [draw, w, h](cairo_t* cr) {
            // The calls act on the art from the last to the first: the bottom centre moves to the
            // origin, the art is scaled there, then set down at (w / 2, h - 3). With w = h = 256,
            // y = 256 maps to 253, y = 0 to 9.8 and x = 0 to 6.4. Another order would shrink
            // towards a different point. Outlines shrink too, from 5 to 4.75.
            cairo_translate(cr, w / 2.0, h - 3.0);
            cairo_scale(cr, 0.95, 0.95);
            cairo_translate(cr, -w / 2.0, -h);
            draw(cr);
        });
    }
}

} // namespace content
