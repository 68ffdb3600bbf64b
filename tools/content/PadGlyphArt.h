#pragma once
// A pad control's picture in the look of one family of pads.
#include "gamedata/ControlPictures.h"

#include <cairo.h>

namespace content {

// Draws the glyph into a side x side canvas.
void DrawPadGlyph(cairo_t* cr, gamedata::PadStyle style, gamedata::PadGlyph glyph, double side);

} // namespace content
