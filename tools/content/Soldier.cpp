// The soldier's body-part images, every style and frame the game asks for.
#include "Jobs.h"
#include "SoldierParts.h"

#include "gamedata/SoldierLayout.h"

namespace content {

namespace {

namespace layout = gamedata::soldier;

// lift: pixels the pose is raised so that its boots stay clear of the image's bottom edge.
void AddPart(Catalogue& cat, const std::string& name, std::function<void(cairo_t*)> draw, double lift = 0) {
    // The lambda captures draw and lift by value, so it stays valid after this function returns.
    cat.AddBillboard("gfx/player/" + name + ".dds", layout::kTexSize, layout::kTexSize,
                     [draw, lift](cairo_t* cr) {
                         // Parts are drawn around a shared pivot as their origin. Cairo's y points
                         // down, so subtracting lift raises the pose.
                         cairo_translate(cr, layout::kPivotX, layout::kPivotY - lift);
                         draw(cr);
                     });
}

// Crouching arms and legs must use the same lift, or the body would come apart at the waist.
constexpr double kJumpLift = 8, kCrouchLift = 22;

} // namespace

// File names join part, style and frame, such as legs2_0, so no two images may share all three.
void AddSoldierImages(Catalogue& cat) {
    using soldier::LegPose;
    for (int n = 0; n < layout::kHeadStyles; ++n)
        AddPart(cat, "head" + std::to_string(n) + "_0", [n](cairo_t* cr) { soldier::DrawHead(cr, n); });
    for (int n = 0; n < layout::kTorsoStyles; ++n) {
        AddPart(cat, "torso" + std::to_string(n) + "_0", [n](cairo_t* cr) { soldier::DrawTorso(cr, n); });
        // Torsos have no crouching image, because the crouching arms include the body.
        AddPart(cat, "arms" + std::to_string(n) + "_0",
                [n](cairo_t* cr) { soldier::DrawArms(cr, n, false); });
        AddPart(
            cat, "arms" + std::to_string(n) + "_" + std::to_string(layout::kDuckFrame),
            [n](cairo_t* cr) { soldier::DrawArms(cr, n, true); }, kCrouchLift);
    }
    for (int s = 0; s < layout::kLegStyles; ++s) {
        const std::string base = "legs" + std::to_string(s) + "_";
        // The jump and duck frame numbers must lie outside the walk range, or their names would
        // collide with walk images.
        for (int f = 0; f < layout::kWalkFrames; ++f)
            AddPart(cat, base + std::to_string(f),
                    [s, f](cairo_t* cr) { soldier::DrawLegs(cr, s, LegPose::Walk, f); });
        AddPart(
            cat, base + std::to_string(layout::kJumpFrame),
            [s](cairo_t* cr) { soldier::DrawLegs(cr, s, LegPose::Jump, 0); }, kJumpLift);
        AddPart(
            cat, base + std::to_string(layout::kDuckFrame),
            [s](cairo_t* cr) { soldier::DrawLegs(cr, s, LegPose::Duck, 0); }, kCrouchLift);
    }
}

} // namespace content
