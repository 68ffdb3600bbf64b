/*
 * Draws both legs and the belt for a walking, jumping or crouching soldier facing right. For
 * walking, a foot path gives the ankles and the knees are worked out from hip and ankle, while the
 * other poses use joints placed by hand. The far leg, the belt and the near leg are then painted
 * in that order, with the far leg darker.
 */
#include "SoldierParts.h"
#include "SoldierStyles.h"

#include <algorithm>
#include <cmath>

namespace content::soldier {

namespace {

// kAnkleHeight must match the distance from ankle to sole in the boot shape, or the feet would
// float or sink.
constexpr double kThigh = 78, kShin = 76, kAnkleHeight = 16;
constexpr Point kHip{0, 92};

// Knee of a two-bone leg from hip to ankle, bending forward (+x) like a knee does.
Point Knee(Point hip, Point ankle) {
    const double dx = ankle.x - hip.x, dy = ankle.y - hip.y;
    double d = std::hypot(dx, dy);
    // Keeps the reach just under the full leg length of 154, so the knee retains a slight bend.
    // Hip and ankle must not coincide, since the code divides by d.
    d = std::min(d, kThigh + kShin - 0.5);
    // a is the distance along the line from hip to ankle to the point beside the knee, and h is
    // how far the knee stands off it. For d = 120, a = 61.3 and h = 48.3.
    const double a = (kThigh * kThigh - kShin * kShin + d * d) / (2 * d);
    const double h = std::sqrt(std::max(0.0, kThigh * kThigh - a * a));
    const double ux = dx / d, uy = dy / d;
    const double mx = hip.x + ux * a, my = hip.y + uy * a;
    // Perpendicular pointing forward for a downward leg.
    return {mx - uy * h * -1, my + ux * h * -1};
}

void Boot(cairo_t* cr, Point ankle, double tilt, const LegStyle& s) {
    cairo_save(cr);
    // The ankle becomes the origin, so the tilt turns the boot around it. A positive tilt points
    // the toes down.
    cairo_translate(cr, ankle.x, ankle.y);
    cairo_rotate(cr, tilt);
    cairo_move_to(cr, -20, -16);
    cairo_line_to(cr, 20, -16);
    cairo_curve_to(cr, 40, -10, 56, -2, 58, 8);
    cairo_curve_to(cr, 58, 14, 54, 16, 48, 16);
    cairo_line_to(cr, -24, 16);
    cairo_curve_to(cr, -28, 6, -26, -6, -20, -16);
    cairo_close_path(cr);
    ShadeAndInk(cr, s.boots, kLine);
    RoundedRect(cr, -26, 9, 86, 9, 4);
    FillAndInk(cr, s.boots.Darker(0.45), kLine * 0.6);
    cairo_restore(cr);
}

void Leg(cairo_t* cr, Point hip, Point knee, Point ankle, double footTilt, const LegStyle& s, bool far) {
    const Rgb pants = far ? s.pants.Darker(0.22) : s.pants;
    const LegStyle shaded{pants, far ? s.boots.Darker(0.2) : s.boots, s.pads, s.kneePads};
    // The boot goes first, so the trouser leg covers its top edge.
    Boot(cr, ankle, footTilt, shaded);
    // The trouser leg stops 8 above the ankle to leave the boot visible.
    const Point joints[] = {hip, knee, {ankle.x, ankle.y - 8}};
    Limb(cr, joints, 3, 42, pants, kLine);
    if (s.kneePads) {
        EllipsePath(cr, knee.x + 6, knee.y, 17, 19);
        ShadeAndInk(cr, far ? s.pads.Darker(0.25) : s.pads, kLine * 0.8);
    } else {
        // Cargo pocket on the thigh.
        const double px = (hip.x + knee.x) / 2, py = (hip.y + knee.y) / 2;
        RoundedRect(cr, px - 10, py - 4, 22, 24, 4);
        ShadeAndInk(cr, pants.Darker(0.12), 3);
    }
}

void Belt(cairo_t* cr, const LegStyle& s, Point hip) {
    EllipsePath(cr, hip.x - 2, hip.y + 2, 44, 22);
    ShadeAndInk(cr, s.pants, kLine);
    RoundedRect(cr, hip.x - 44, hip.y - 16, 86, 16, 6);
    FillAndInk(cr, Hex(0x3e2723), kLine * 0.7);
    RoundedRect(cr, hip.x + 14, hip.y - 16, 14, 16, 3);
    FillAndInk(cr, Hex(0xc0a060), 3);
}

// Foot path of one leg over the walk cycle: half the cycle planted and sliding back, half swinging
// forward through the air.
void FootAt(double u, Point& ankle, double& tilt) {
    // Wraps to 0 up to 1, so the caller may add half a cycle without a check: 1.25 becomes 0.25.
    u -= std::floor(u);
    const double ground = kGround - kAnkleHeight;
    if (u < 0.5) {
        const double t = u / 0.5;
        ankle = {44 - 88 * t, ground};
        tilt = 0;
    } else {
        const double t = (u - 0.5) / 0.5;
        // The cosine starts and ends the swing gently. Halfway, at t = 0.5, the foot is at x = 0,
        // 40 above the ground and tilted by 0.3.
        const double e = 0.5 - 0.5 * std::cos(M_PI * t);
        ankle = {-44 + 88 * e, ground - 40 * std::sin(M_PI * t)};
        // The last term leaves the toes slightly raised as the foot comes down.
        tilt = 0.35 * std::sin(M_PI * t) - 0.1 * t;
    }
}

} // namespace

void DrawLegs(cairo_t* cr, int style, LegPose pose, int walkFrame) {
    const LegStyle& s = LegStyleOf(style);
    Point hip = kHip, nearAnkle{}, farAnkle{}, nearKnee{}, farKnee{};
    double nearTilt = 0, farTilt = 0;
    switch (pose) {
    case LegPose::Walk:
        // One cycle is eight frames. The far foot runs half a cycle ahead, so one foot is planted
        // while the other swings.
        FootAt(walkFrame / 8.0, nearAnkle, nearTilt);
        FootAt(walkFrame / 8.0 + 0.5, farAnkle, farTilt);
        // The hips dip while both feet are down and rise as one leg passes the other.
        hip.y += 5 * std::cos(2 * M_PI * walkFrame / 4.0);
        nearKnee = Knee(hip, nearAnkle);
        farKnee = Knee(hip, farAnkle);
        break;
    case LegPose::Jump:
        nearKnee = {62, 140};
        nearAnkle = {34, 198};
        nearTilt = 0.35;
        farKnee = {-6, 172};
        farAnkle = {-52, 212};
        farTilt = 0.5;
        break;
    case LegPose::Duck:
        // The hip sits low and back to meet the hunched torso in the crouching arms image, so the
        // two must change together.
        hip = {-36, 206};
        nearKnee = {46, 176};
        nearAnkle = {50, kGround - kAnkleHeight};
        farKnee = {-8, kGround - 16};
        farAnkle = {-94, kGround - 22};
        farTilt = 0.55;
        break;
    }
    // The belt hides the top of the far leg and is itself overlapped by the near one.
    Leg(cr, hip, farKnee, farAnkle, farTilt, s, true);
    Belt(cr, s, hip);
    Leg(cr, hip, nearKnee, nearAnkle, nearTilt, s, false);
}

} // namespace content::soldier
