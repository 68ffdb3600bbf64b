// The campaign map (with and without level flags) and the level pictures of the selection screens.
#include "Jobs.h"
#include "Scenery.h"
#include "SoldierParts.h"

#include "gamedata/Campaign.h"

#include <cmath>
#include <string>

namespace content {

namespace {

constexpr double kMapW = 1024, kMapH = 512;

// The jitter generator starts from a fixed seed inside the function, so a repeated call traces the
// same outline. WorldMap relies on that: it builds the path anew for the beach, the clip and the
// coast line, and the three must coincide.
void IslandPath(cairo_t* cr) {
    Rng rng(7);
    const int n = 40;
    cairo_new_path(cr);
    for (int i = 0; i <= n; ++i) {
        const double a = 2 * M_PI * (i % n) / n;
        // Both sine terms use whole multiples of a, so the bays match up after a full turn. With
        // the jitter added, the factor stays between 0.885 and 1.115.
        const double wobble =
            1 + 0.06 * std::sin(a * 5 + 1) + 0.04 * std::sin(a * 11) + rng.Range(-0.015, 0.015);
        const double x = kMapW / 2 + std::cos(a) * kMapW * 0.45 * wobble,
                     y = kMapH / 2 + std::sin(a) * kMapH * 0.44 * wobble;
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void WorldMap(cairo_t* cr, bool flags) {
    cairo_pattern_t* sea =
        cairo_pattern_create_radial(kMapW / 2, kMapH / 2, 50, kMapW / 2, kMapH / 2, kMapW * 0.6);
    cairo_pattern_add_color_stop_rgb(sea, 0, 0.2, 0.55, 0.8);
    cairo_pattern_add_color_stop_rgb(sea, 1, 0.08, 0.25, 0.45);
    cairo_set_source(cr, sea);
    cairo_paint(cr);
    cairo_pattern_destroy(sea);
    IslandPath(cr);
    SetColour(cr, Hex(0xf0dca0));
    cairo_set_line_width(cr, 22);
    // The stroke straddles the coast and the fill below covers its inner half, so 11 of the 22
    // units remain outside the land as a beach.
    cairo_stroke_preserve(cr);
    SetColour(cr, Hex(0xe8f0f8));
    cairo_fill(cr);
    cairo_save(cr);
    // The fill used up the path, so the clip needs a fresh one. It keeps hills, houses, trees and
    // river off the sea until the matching restore.
    IslandPath(cr);
    cairo_clip(cr);
    // Autumn woods in the middle, the snowy north, the grey coast of the east.
    Hills(cr, kMapW, kMapH, kMapH * 0.36, 14, Hex(0xc9a443), 2);
    Hills(cr, kMapW, kMapH, kMapH * 0.6, 18, Hex(0x6abf4b), 3);
    // The built-up east: base, harbour and fortress.
    for (int i = 0; i < 6; ++i)
        House(cr, kMapW * (0.74 + (i % 3) * 0.05), kMapH * (0.42 + (i / 3) * 0.14), 34, 30,
              i % 2 ? Hex(0xb0bec5) : Hex(0xe8c07a), Hex(0x78909c), false, 2);
    // Peaks stand about 82 units apart and are 68 wide at the foot, so neighbours do not overlap.
    for (int i = 0; i < 6; ++i) {
        const double x = kMapW * (0.3 + i * 0.08), y = kMapH * 0.2;
        cairo_move_to(cr, x - 34, y + 30);
        cairo_line_to(cr, x, y - 30);
        cairo_line_to(cr, x + 34, y + 30);
        cairo_close_path(cr);
        ShadeAndInk(cr, Hex(0x90a4ae), 3);
        // The snow cap shares the peak's tip. 22 units below it the slopes are 34 * 22 / 60, about
        // 12.5, from the middle, so corners at 12 stay just inside the rock.
        cairo_move_to(cr, x - 12, y - 8);
        cairo_line_to(cr, x, y - 30);
        cairo_line_to(cr, x + 12, y - 8);
        cairo_close_path(cr);
        FillAndInk(cr, kWhite, 2);
    }
    // River from the mountains to the south coast.
    cairo_move_to(cr, kMapW * 0.4, kMapH * 0.1);
    cairo_curve_to(cr, kMapW * 0.5, kMapH * 0.4, kMapW * 0.38, kMapH * 0.6, kMapW * 0.46, kMapH);
    SetColour(cr, Hex(0x2f80c0));
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
    Rng rng(9);
    for (int i = 0; i < 36; ++i) {
        // The tree kind changes at 0.58 of the height, just above the 0.6 given to the green
        // hills, so autumn trees stand in the upper band and leafy ones in the lower.
        const double x = rng.Range(kMapW * 0.1, kMapW * 0.9), y = rng.Range(kMapH * 0.36, kMapH * 0.9);
        Tree(cr, x, y, 34, y < kMapH * 0.58 ? TreeKind::Autumn : TreeKind::Leafy, rng.Next(), 2);
    }
    // Lifts the clip before the coast is inked, or the outer half of that line would be cut away.
    cairo_restore(cr);
    IslandPath(cr);
    Ink(cr, 4);
    // The campaign route.
    for (size_t i = 0; i + 1 < std::size(gamedata::kLevels) - 1; ++i) {
        // mapX and mapY are offsets from the map's centre. The loop ends one pair early, so the
        // table's last level gets no route: with five entries the lines join 0-1, 1-2 and 2-3. The
        // flags further down do include it.
        const auto &a = gamedata::kLevels[i], &b = gamedata::kLevels[i + 1];
        cairo_move_to(cr, kMapW / 2 + a.mapX, kMapH / 2 + a.mapY);
        cairo_line_to(cr, kMapW / 2 + b.mapX, kMapH / 2 + b.mapY);
    }
    // Ink sets round caps, which add half the line width to both ends of a dash: at width 4, 8 on
    // and 8 off show as 12 and 4.
    const double dash[] = {8, 8};
    cairo_set_dash(cr, dash, 2, 0);
    Ink(cr, 4, Hex(0x5d4037));
    // The dash pattern stays on the context until reset, and the flags are drawn with the same
    // context.
    cairo_set_dash(cr, nullptr, 0, 0);
    if (!flags) return;
    for (const auto& level : gamedata::kLevels) {
        const double x = kMapW / 2 + level.mapX, y = kMapH / 2 + level.mapY;
        Flag(cr, x, y, 34, level.ctf ? Hex(0xffca28) : Hex(0xe53935), 2.5);
    }
}

// Paints from back to front on a square of side s, so the order of the blocks decides what hides
// what. n indexes kLevels directly and must be within the table; it also seeds the hills, trees
// and snow, so a level keeps its own scenery.
void LevelPicture(cairo_t* cr, double s, int n) {
    const gamedata::LevelTheme& t = gamedata::kLevels[n];
    // The scene stays inside the rounded frame: its square corners would stick out past the frame's curve.
    cairo_save(cr);
    RoundedRect(cr, 6, 6, s - 12, s - 12, 28);
    cairo_clip(cr);
    SkyGradient(cr, s, s, t.sky);
    // Night is tested first, so a night level shows the moon whatever its sky value.
    if (t.night)
        Moon(cr, s * 0.78, s * 0.2, s * 0.06);
    else if (t.sky == gamedata::Sky::Dusk)
        Sun(cr, s * 0.7, s * 0.5, s * 0.08, Hex(0xff7043));
    else if (t.sky == gamedata::Sky::Day)
        Sun(cr, s * 0.2, s * 0.18, s * 0.06, Hex(0xfff59d));
    // Snow outranks the plant set, here and in the choice of tree below, so ground and trees
    // agree.
    const Rgb ground = t.snow             ? Hex(0xeef3fa)
                       : t.plantSet == 7  ? Hex(0xa4b14a)
                       : t.plantSet == 10 ? Hex(0x3f7d4e)
                       : t.plantSet == 13 ? Hex(0xb8a47e)
                                          : Hex(0x6abf4b);
    Hills(cr, s, s, s * 0.58, s * 0.04, ground.Darker(0.25), uint32_t(n), 0);
    const TreeKind tree = t.snow             ? TreeKind::SnowyPine
                          : t.plantSet == 7  ? TreeKind::Autumn
                          : t.plantSet == 10 ? TreeKind::Fir
                          : t.plantSet == 13 ? TreeKind::Dead
                                             : TreeKind::Leafy;
    // Seeds n * 5 + i do not collide between levels, as i stays below 4: level 1 uses 5 to 8,
    // level 2 uses 10 to 13.
    for (int i = 0; i < 4; ++i)
        Tree(cr, s * (0.1 + i * 0.27 + (n % 3) * 0.03), s * 0.64, s * 0.3, i % 2 ? TreeKind::Pine : tree,
             uint32_t(n * 5 + i), 3);
    if (n % 3 == 1 && !t.ctf)
        House(cr, s * 0.55, s * 0.7, s * 0.3, s * 0.28, Hex(0xe8c07a), Hex(0x4e79a7), t.snow, 3);
    // The nearer ridge comes after the trees and the house, so it covers whatever of them reaches
    // below its crest.
    Hills(cr, s, s, s * 0.74, s * 0.03, ground, uint32_t(n + 50), 4);
    if (t.water) {
        cairo_rectangle(cr, 0, s * 0.82, s, s * 0.18);
        SetShade(cr, t.snow ? Hex(0xb3e5fc) : Hex(0x1e88e5), s * 0.82, s);
        cairo_fill(cr);
    }
    if (t.ctf) Flag(cr, s * 0.7, s * 0.78, s * 0.36, Hex(0xffca28), 4);
    // An enemy of the level's strength facing the viewer's soldier.
    const int rank = std::min(4, n / 4);
    cairo_save(cr);
    if (n == 0) { // the boot camp shows its practice targets
        cairo_translate(cr, s * 0.16, s * 0.5);
        PracticeTarget(cr, s * 0.28);
    } else {
        cairo_translate(cr, s * 0.32, s * 0.64);
        // The negative x scale mirrors the figure.
        cairo_scale(cr, -0.42, 0.42);
        soldier::DrawLegs(cr, 0, soldier::LegPose::Walk, 0);
        // Rank rises by one every four levels and stops at 4. Level 9 gives 9 / 4 = 2, hence head
        // 8 and torso and arms 6.
        soldier::DrawHead(cr, 6 + rank);
        soldier::DrawTorso(cr, 4 + rank);
        soldier::DrawArms(cr, 4 + rank, false);
    }
    cairo_restore(cr);
    if (t.snow) {
        Rng rng{uint32_t(n)};
        for (int i = 0; i < 60; ++i) {
            EllipsePath(cr, rng.Range(0, s), rng.Range(0, s), 3, 3);
            SetColour(cr, kWhite.Alpha(0.9));
            cairo_fill(cr);
        }
    }
    // The tint lies over the finished scene but under the frame and number, which keep their full
    // brightness.
    if (t.night) {
        cairo_rectangle(cr, 0, 0, s, s);
        SetColour(cr, Hex(0x0a1030, 0.35));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // Frame and the level's number.
    RoundedRect(cr, 6, 6, s - 12, s - 12, 28);
    // The path is inset by 6 and the line is 12 wide, so the ink reaches exactly to the picture's
    // edge.
    Ink(cr, 12, kInk);
    RoundedRect(cr, 6, 6, s - 12, s - 12, 28);
    // The yellow line runs along the middle of the ink, leaving 3.5 units of dark on both sides.
    Ink(cr, 5, Hex(0xffca28));
    EllipsePath(cr, s * 0.86, s * 0.86, s * 0.09, s * 0.09);
    ShadeAndInk(cr, n == 0 ? Hex(0x43a047) : n == 18 ? Hex(0xd500f9) : Hex(0xe53935), 5);
    TextStyle st;
    st.size = s * 0.08;
    st.outlineWidth = 3;
    DrawText(cr, std::to_string(n), st, s * 0.86, s * 0.86, Align::Centre, s * 0.14);
}

} // namespace

void AddMapImages(Catalogue& cat, const Texts&) {
    cat.Add("gfx/menu/world.dds", 1024, 512, [](cairo_t* cr) { WorldMap(cr, false); });
    cat.Add("gfx/menu/world_flagi.dds", 1024, 512, [](cairo_t* cr) { WorldMap(cr, true); });
    // n is captured by value, so a painter keeps its own level number after the loop has moved on.
    for (int n = 0; n < int(std::size(gamedata::kLevels)); ++n)
        cat.Add("gfx/level" + std::to_string(n) + "info.dds", 512, 512,
                [n](cairo_t* cr) { LevelPicture(cr, 512, n); });
}

} // namespace content
