#pragma once
// The soldier's wardrobe: head, torso (with matching arms and gun) and leg styles, players first,
// then the five bot types from rookie to elite.
#include "Paint.h"

namespace content {

enum class Headgear { Helmet, Bandana, CapBack, FullMask, Beanie, Crest, BoonieHat };

struct HeadStyle {
    Headgear gear;
    Rgb main;   // helmet, cloth or mask shell
    Rgb accent; // band, crest, pompom
    Rgb lens;   // goggle lens
    Rgb skin;
    bool mask; // mouth guard over the lower face
    int rank;  // 0 for players, 1..5 for bots
};

struct TorsoStyle {
    Rgb shirt;
    Rgb vest;
    Rgb trim;
    Rgb gun;
    Rgb gunTrim;
    Rgb balls; // paintballs seen in the hopper
    Rgb glove;
    Rgb skin;
    int rank;
};

struct LegStyle {
    Rgb pants;
    Rgb boots;
    Rgb pads;
    bool kneePads;
};

const HeadStyle& HeadStyleOf(int n);
const TorsoStyle& TorsoStyleOf(int n);
const LegStyle& LegStyleOf(int n);

} // namespace content
