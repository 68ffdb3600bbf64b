/*
 * Paints four perspective pictures of a level into one PNG, two by two. WriteView gets the x
 * positions from Places and calls DrawAt for each, which sets up a Camera there and paints from
 * far to near, so nearer things cover farther ones without a depth buffer. That works only if the
 * level's objects are sorted by rising depth.
 */
#include "View.h"

#include "PropLookup.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <vector>

namespace content::levels {
namespace gl = gamedata::level;
namespace {

constexpr int kWidth = 640, kHeight = 400;
// This makes one unit 25 pixels at the player's depth, whatever that depth is.
constexpr double kFocal = kWidth / 2.0 * gl::kPlayerDepth / 12.8; // 12.8 units each side at the player

struct Camera {
    double x, y;
    // Dividing by depth shrinks distant things: 4 units to the right is 100 pixels at the player's
    // depth and 50 at twice that. The depth must be above 0.
    double SX(double wx, double z) const { return kWidth / 2.0 + (wx - x) * kFocal / z; }
    double SY(double wy, double z) const { return kHeight * 0.55 - (wy - y) * kFocal / z; }
};

// Only sets the colour; the caller still has to fill or paint.
void Fill(cairo_t* cr, Colour c, double a) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, a);
}

// Width, height and colour of an object's billboard.
void Looks(const gl::Object& o, const CompiledLevel& lv, double& w, double& h, Colour& c) {
    // The sizes are for scale 1, and DrawAt multiplies them. A kind that matches nothing below
    // stays a grey unit square.
    w = h = 1;
    c = {0.6f, 0.6f, 0.6f};
    if (o.kind >= 151 && o.kind <= 153)
        c = {0.15f, 0.4f, 0.15f};
    else if (o.kind >= 161) {
        h = 0.5;
        c = {0.4f, 0.7f, 0.25f};
    } else if (o.kind >= 1 && std::size_t(o.kind) <= lv.textures.size()) {
        if (const auto* p = FindProp(lv.textures[o.kind - 1])) {
            w = gamedata::BillboardWidth(*p);
            h = gamedata::BillboardHeight(*p);
            switch (p->kind) {
            case gamedata::PropKind::Building:
                c = {0.6f, 0.4f, 0.3f};
                break;
            case gamedata::PropKind::Bush:
                c = {0.25f, 0.55f, 0.2f};
                break;
            case gamedata::PropKind::Flower:
                c = {0.9f, 0.5f, 0.7f};
                break;
            case gamedata::PropKind::EndFlag:
                c = {0.9f, 0.1f, 0.1f};
                break;
            case gamedata::PropKind::Solid:
                c = {0.55f, 0.45f, 0.3f};
                break;
            default:
                c = {0.5f, 0.5f, 0.55f};
                break;
            }
        }
    }
    // Comes last so that snow replaces the greens chosen above.
    if (lv.snowing && (o.kind >= 151)) c = {0.8f, 0.85f, 0.9f};
}

// The player at the camera's x, and the collision boxes outlined in his plane.
void DrawSoldierPlane(cairo_t* cr, const CompiledLevel& lv, const Camera& cam, double cx) {
    // He stands on the higher of ground and box top; where there is no box, the huge negative
    // value loses the comparison.
    const double py =
        std::max(double(lv.GroundAt(float(cx))), double(BoxTopAt(lv.boxes, float(cx)).value_or(-1e9f)));
    cairo_rectangle(cr, cam.SX(cx - 0.5, gl::kPlayerDepth), cam.SY(py + 2.8, gl::kPlayerDepth),
                    kFocal / gl::kPlayerDepth, 2.8 * kFocal / gl::kPlayerDepth);
    cairo_set_source_rgb(cr, 0.1, 0.2, 0.9);
    cairo_fill(cr);
    for (const auto& b : lv.boxes) {
        const double bx0 = cam.SX(b.x - b.leftReach, gl::kPlayerDepth);
        const double bx1 = cam.SX(b.x + b.rightReach, gl::kPlayerDepth);
        cairo_rectangle(cr, bx0, cam.SY(b.y + b.height, gl::kPlayerDepth), bx1 - bx0,
                        b.height * kFocal / gl::kPlayerDepth);
        cairo_set_source_rgba(cr, b.platform ? 1 : 0.2, b.platform ? 0.5 : 0.2, 0, 0.9);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
}

void DrawAt(cairo_t* cr, const CompiledLevel& lv, double cx, double top) {
    // The eye is 2.5 units above whatever the player stands on, so it rises with him onto a box.
    const Camera cam{cx,
                     std::max(lv.GroundAt(float(cx)), BoxTopAt(lv.boxes, float(cx)).value_or(-1e9f)) + 2.5};
    cairo_save(cr);
    // The clip is set before the shift, so it needs top itself; after the shift, the picture
    // starts at 0.
    cairo_rectangle(cr, 0, top, kWidth, kHeight);
    cairo_clip(cr);
    cairo_translate(cr, 0, top);
    Fill(cr, lv.mood->skyHorizon, 1);
    cairo_paint(cr);
    // Far to near: terrain bands, and the objects lying between them.
    std::size_t next = lv.objects.size();
    bool playerDrawn = false;
    // Distant bands are 4 apart and those from 40 inwards 1 apart, where a coarse step would show.
    for (double z = 120; z >= 7; z -= (z > 40 ? 4 : 1)) {
        // Objects at or behind this depth go first, so the band's ground can cover their feet.
        while (next > 0 && lv.objects[next - 1].z >= z) {
            const gl::Object& o = lv.objects[--next];
            // Skips what lies well outside the picture: at depth 10 the limit is 22 units from cx,
            // and far away it stops at 60.
            if (o.z <= 6 || std::abs(o.x - cx) > std::min(50.0, std::max(12.0, 0.87 * o.z)) + 10) continue;
            double w, h;
            Colour c;
            Looks(o, lv, w, h, c);
            w *= o.scale;
            h *= o.scale;
            const double x0 = cam.SX(o.x - w / 2, o.z), x1 = cam.SX(o.x + w / 2, o.z);
            const double y0 = cam.SY(o.y + h, o.z), y1 = cam.SY(o.y, o.z);
            cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
            Fill(cr, c, o.fadeNear ? 0.45 : (o.z < 20 ? 0.75 : 0.95));
            cairo_fill(cr);
        }
        const double step = z > 40 ? 4 : 1;
        cairo_move_to(cr, 0, kHeight);
        for (int px = 0; px <= kWidth; px += 8) {
            // The reverse of SX: finds the world x seen at this pixel at depth z.
            const double wx = cx + (px - kWidth / 2.0) * z / kFocal;
            cairo_line_to(cr, px, cam.SY(lv.land.HeightAt(float(wx), float(z)), z));
        }
        cairo_line_to(cr, kWidth, kHeight);
        cairo_close_path(cr);
        // Darkens with distance: 0.5 at depth 80, and no less than 0.4.
        const double shade = std::clamp(1.0 - z / 160.0, 0.4, 1.0);
        const Colour g = lv.mood->grass;
        cairo_set_source_rgb(cr, g.r * shade, g.g * shade, g.b * shade);
        cairo_fill(cr);
        if (lv.water && z < 60 + step) {
            const double wy = cam.SY(lv.waterHeight, z);
            if (wy < kHeight) {
                // The strip reaches to the next nearer band's water line, plus one pixel to close
                // the seam. With the eye below the surface the height would turn negative, hence
                // the max.
                cairo_rectangle(cr, 0, wy, kWidth, std::max(0.0, cam.SY(lv.waterHeight, z - step) - wy) + 1);
                cairo_set_source_rgba(cr, 0.2, 0.4, 0.8, 0.35);
                cairo_fill(cr);
            }
        }
        // The first band at 25 or nearer triggers this once; nearer ground and objects are painted
        // afterwards and can cover the player.
        if (!playerDrawn && z <= 25) {
            DrawSoldierPlane(cr, lv, cam, cx);
            playerDrawn = true;
        }
    }
    cairo_restore(cr);
}

// The start, the first water (or the first building), the first platform (or two thirds in), the end.
std::vector<double> Places(const CompiledLevel& lv) {
    const double length = lv.endX - lv.startX;
    // These thirds stand in when no landmark is found: a level from 30 to 930 gives 330 and 630.
    double second = lv.startX + length / 3, third = lv.startX + length * 2 / 3;
    for (float x = lv.startX; x < lv.endX; x += 1)
        if (lv.water && lv.GroundAt(x) < lv.waterHeight) {
            second = x + 8;
            break;
        }
    // Objects are searched in list order, so with the list sorted by depth this takes the nearest
    // building in depth, not the first along x.
    if (!lv.water)
        for (const auto& o : lv.objects)
            if (o.fadeNear == 1 && o.x > lv.startX + 15) {
                second = o.x + 2;
                break;
            }
    for (const auto& b : lv.boxes)
        if (b.platform) {
            third = b.x;
            break;
        }
    return {lv.startX + 6, second, third, lv.endX - 4};
}

} // namespace

bool WriteView(const CompiledLevel& lv, const std::string& path, std::string& error) {
    const auto places = Places(lv);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth * 2 + 4, kHeight * 2 + 4);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        // Only the column is shifted here; the row goes in as top, because DrawAt does that shift
        // itself. Picture 3 starts at pixel 644, 404.
        cairo_translate(cr, (kWidth + 4) * (i % 2), 0);
        DrawAt(cr, lv, places[i], (kHeight + 4) * (i / 2));
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    if (!ok) error = "cannot write " + path;
    return ok;
}

} // namespace content::levels
