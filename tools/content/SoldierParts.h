#pragma once
// Drawing of the soldier's body parts. Every routine draws in pivot space: origin at the billboard's
// pivot (the shoulder), x towards where the soldier faces, y down, pixels of the 512 image.
#include <cairo.h>

namespace content::soldier {

inline constexpr double kLine = 6;     // ink width
inline constexpr double kGround = 251; // soles, below the pivot

enum class LegPose { Walk, Jump, Duck };

void DrawHead(cairo_t* cr, int style);
void DrawTorso(cairo_t* cr, int style);
void DrawArms(cairo_t* cr, int style, bool duck);
// walkFrame 0..7 for LegPose::Walk.
void DrawLegs(cairo_t* cr, int style, LegPose pose, int walkFrame);

} // namespace content::soldier
