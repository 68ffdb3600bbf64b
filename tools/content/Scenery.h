#pragma once
// Scene pieces shared by the props, the level pictures, the world map and the menu backdrops.
// Objects stand on baseY and grow upwards (cairo y down).
#include "Paint.h"

#include "gamedata/Campaign.h"

namespace content {

enum class TreeKind { Leafy, Pine, Autumn, SnowyPine, Birch, Dead, Fir };

void SkyGradient(cairo_t* cr, double w, double h, gamedata::Sky sky);
// Rolling ground from baseY down to the bottom of the picture.
void Hills(cairo_t* cr, double w, double h, double baseY, double amplitude, const Rgb& colour, uint32_t seed,
           double line = 0);
void Tree(cairo_t* cr, double cx, double baseY, double size, TreeKind kind, uint32_t seed, double line);
void Bush(cairo_t* cr, double cx, double baseY, double size, const Rgb& colour, uint32_t seed, bool snow,
          double line);
void GrassTuft(cairo_t* cr, double cx, double baseY, double w, double h, const Rgb& colour, uint32_t seed,
               double line);
void Flower(cairo_t* cr, double cx, double baseY, double h, const Rgb& petals, uint32_t seed, double line);
void House(cairo_t* cr, double x, double baseY, double w, double h, const Rgb& wall, const Rgb& roof,
           bool snow, double line);
void Flag(cairo_t* cr, double poleX, double baseY, double h, const Rgb& cloth, double line);
// A plywood soldier with target rings filling an s x s square, standing on its bottom edge.
void PracticeTarget(cairo_t* cr, double s);
void Moon(cairo_t* cr, double cx, double cy, double r);
void Sun(cairo_t* cr, double cx, double cy, double r, const Rgb& colour);

} // namespace content
