/*
 * Lays out one PNG with the assembled soldiers in rows at the top and a grid of thumbnails below.
 * WriteContactSheet first settles the sizes, then builds the list of poses, works out the sheet's
 * height from both counts and draws. Figure stacks the soldier's pieces from the image map, and
 * the thumbnails go through the same Checker and DrawScaled helpers. The sizes are shared
 * variables that must be set before anything is measured or drawn.
 */
#include "ContactSheet.h"

#include "ImageFiles.h"
#include "Paint.h"

#include "gamedata/SoldierLayout.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace content {

namespace {

namespace layout = gamedata::soldier;

// WriteContactSheet may change these sizes and the helpers read them, so two calls must not run at
// once. The thumbnail sizes keep their last values between calls, while kFigure is set anew each
// time.
int kCols = 14;
int kThumb = 150, kCellW = 170, kCellH = 190;
int kFigure = 300;

// Shows which parts of an image are transparent. Only whole 10-pixel tiles are drawn: a side of 64
// gets six tiles, and the last 4 pixels keep the sheet's background.
void Checker(cairo_t* cr, double x, double y, double w, double h) {
    for (int j = 0; j < int(h / 10); ++j)
        for (int i = 0; i < int(w / 10); ++i) {
            const double v = ((i + j) & 1) ? 0.78 : 0.9;
            cairo_set_source_rgb(cr, v, v, v);
            cairo_rectangle(cr, x + i * 10, y + j * 10, 10, 10);
            cairo_fill(cr);
        }
}

void DrawScaled(cairo_t* cr, const Image& img, double x, double y, double w, double h) {
    cairo_surface_t* s = ToSurface(img);
    cairo_save(cr);
    // The move comes before the scale so that x and y stay in the caller's units. Each axis is
    // scaled on its own, so keeping the proportions is up to the caller.
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / img.width, h / img.height);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);
}

// Returns null for an image that was not drawn; Figure then leaves that piece out.
const Image* Find(const std::map<std::string, Image>& images, const std::string& name) {
    const auto it = images.find("gfx/player/" + name + ".dds");
    return it == images.end() ? nullptr : &it->second;
}

// The figure as the game composes it: legs, head, torso, arms over one square; ducking moves the head
// forward and down, squashes and tilts it, and leaves the torso out.
void Figure(cairo_t* cr, const std::map<std::string, Image>& images, double x, double y, int head, int torso,
            const std::string& legs, bool duck, double aim) {
    Checker(cr, x, y, kFigure, kFigure);
    // Sheet pixels per texture pixel. Each piece fills the same square, so the pieces line up
    // without offsets of their own.
    const double s = double(kFigure) / layout::kTexSize;
    const double px = x + layout::kPivotX * s, py = y + layout::kPivotY * s;
    const auto draw = [&](const std::string& name) {
        if (const Image* img = Find(images, name)) DrawScaled(cr, *img, x, y, kFigure, kFigure);
    };
    draw(legs);
    cairo_save(cr);
    if (duck) {
        const double unit = kFigure / 3.0; // the billboard is 3 world units wide
        // Cairo applies these to a point in reverse order: the pivot goes to the origin, the head
        // is squashed and tilted there, then moved back with the offset added. At kFigure 300 a
        // unit is 100, so the head lands 60 pixels forward and 130 down.
        cairo_translate(cr, px + 0.6 * unit, py + 1.3 * unit);
        cairo_rotate(cr, 10 * M_PI / 180);
        cairo_scale(cr, 0.95, 0.85);
        cairo_translate(cr, -px, -py);
    } else if (aim != 0) {
        cairo_translate(cr, px, py);
        // With y pointing down, a negative angle turns anticlockwise, which raises the aim. The
        // head follows only part of the way: at aim 54 it turns 37.8 degrees and the arms the full
        // 54.
        cairo_rotate(cr, -0.7 * aim * M_PI / 180);
        cairo_translate(cr, -px, -py);
    }
    draw("head" + std::to_string(head) + "_0");
    cairo_restore(cr);
    if (!duck) draw("torso" + std::to_string(torso) + "_0");
    cairo_save(cr);
    if (!duck && aim != 0) {
        cairo_translate(cr, px, py);
        cairo_rotate(cr, -aim * M_PI / 180);
        cairo_translate(cr, -px, -py);
    }
    // Arms share the torso's number, and ducking uses their frame 30.
    draw("arms" + std::to_string(torso) + (duck ? "_30" : "_0"));
    cairo_restore(cr);
    // Pivot and ground line.
    cairo_set_source_rgba(cr, 1, 0, 0, 0.8);
    cairo_arc(cr, px, py, 3, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 0, 0.5, 0, 0.6);
    cairo_rectangle(cr, x, y + layout::kSoleY * s, kFigure, 1);
    cairo_fill(cr);
}

void Label(cairo_t* cr, const std::string& text, double x, double y, double w) {
    TextStyle st;
    st.font = "DejaVu Sans Condensed";
    st.size = 11;
    st.fill = kInk;
    DrawText(cr, text, st, x + w / 2, y, Align::Centre, w - 4);
}

} // namespace

bool WriteContactSheet(const std::string& file, const std::map<std::string, Image>& images,
                       std::string& error, bool figuresOnly) {
    // At the default sheet width of 14 * 170 = 2380, figures of 590 fit four to a row and figures
    // of 300 fit seven.
    kFigure = figuresOnly ? 590 : 300;
    if (const char* thumb = std::getenv("BLOTVALE_SHEET_THUMB")) { // larger thumbnails for close looks
        // Text that is not a number reads as 0 and ends up as 64. A value of 300 gives cells of
        // 320 by 340 and 2380 / 320 = 7 columns, so the sheet stays about as wide as before.
        kThumb = std::max(64, std::atoi(thumb));
        kCellW = kThumb + 20;
        kCellH = kThumb + 40;
        kCols = std::max(1, 2380 / kCellW);
    }
    struct Pose {
        int head, torso;
        std::string legs;
        bool duck;
        double aim;
        std::string label;
    };
    std::vector<Pose> poses;
    // Six players share four torsos and sets of legs, so player 5 wears number 1 of each. The bots
    // below have their own heads and torsos but borrow the legs of player 0.
    for (int i = 0; i < 6; ++i)
        poses.push_back(
            {i, i % 4, "legs" + std::to_string(i % 4) + "_0", false, 0, "player " + std::to_string(i)});
    for (int i = 0; i < 5; ++i)
        poses.push_back({6 + i, 4 + i, "legs0_0", false, 0, "bot type " + std::to_string(i + 1)});
    for (int f = 0; f < 8; ++f)
        poses.push_back({0, 0, "legs0_" + std::to_string(f), false, 0, "walk " + std::to_string(f)});
    poses.push_back({1, 1, "legs1_20", false, 0, "jump"});
    poses.push_back({2, 2, "legs2_30", true, 0, "duck"});
    poses.push_back({8, 6, "legs0_30", true, 0, "bot duck"});
    poses.push_back({3, 3, "legs3_0", false, 54, "aim up 54"});
    poses.push_back({4, 0, "legs0_3", false, -50, "aim down 50"});
    // A filtered run may have drawn no soldiers. Without this image the poses are dropped, and the
    // figure rows below come to 0.
    if (Find(images, "legs0_0") == nullptr) poses.clear();
    if (const char* only = std::getenv("BLOTVALE_SHEET_POSE")) // one pose, for a close look
        std::erase_if(poses, [only](const Pose& p) { return p.label.find(only) == std::string::npos; });
    const int figCols = kCols * kCellW / kFigure;
    // Rounds up so a part-filled row still gets its space: 24 poses in 7 columns give (24 + 6) / 7
    // = 4 rows.
    const int figRows = int(poses.size() + size_t(figCols) - 1) / figCols;
    const int thumbRows = figuresOnly ? 0 : int(images.size() + kCols - 1) / kCols;
    const int width = kCols * kCellW;
    const int height = figRows * (kFigure + 30) + thumbRows * kCellH + 20;

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.97, 0.97, 0.95);
    cairo_paint(cr);
    for (size_t i = 0; i < poses.size(); ++i) {
        const Pose& p = poses[i];
        const double x = 10 + double(i % figCols) * (kFigure + 0),
                     y = 10 + double(i / figCols) * (kFigure + 30);
        Figure(cr, images, x, y, p.head, p.torso, p.legs, p.duck, p.aim);
        Label(cr, p.label, x, y + kFigure + 12, kFigure);
    }
    const double top = 10 + figRows * (kFigure + 30);
    size_t k = 0;
    for (const auto& [name, img] : images) {
        if (figuresOnly) break;
        const double x = double(k % kCols) * kCellW + (kCellW - kThumb) / 2.0;
        const double y = top + double(k / kCols) * kCellH;
        // Fits the longer side to the thumbnail and enlarges small images too. At kThumb 150 a
        // 512x256 image becomes 150x75, centred with 37.5 pixels above and below.
        const double scale = double(kThumb) / std::max(img.width, img.height);
        const double w = img.width * scale, h = img.height * scale;
        Checker(cr, x, y, kThumb, kThumb);
        DrawScaled(cr, img, x + (kThumb - w) / 2, y + (kThumb - h) / 2, w, h);
        // Drops the first folder from the name; a name without a slash is kept whole, because npos
        // + 1 wraps to 0.
        Label(cr,
              name.substr(name.find('/') + 1) + "  " + std::to_string(img.width) + "x" +
                  std::to_string(img.height),
              x - (kCellW - kThumb) / 2.0, y + kThumb + 12, kCellW);
        ++k;
    }
    cairo_destroy(cr);
    // The PNG is tried only if the folder is there. Cairo reports a failed write only as a status,
    // so the message for it is made below.
    const bool ok = EnsureParentDir(file, error) &&
                    cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
    if (!ok && error.empty()) error = "cannot write " + file;
    cairo_surface_destroy(surface);
    return ok;
}

} // namespace content
