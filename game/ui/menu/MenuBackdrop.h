#pragma once
// The backdrop and the bottom-right button pair of the profiles, character, level-selection and briefing
// screens, and the soldier picture of the profile screens.
#include "game/ui/Fonts.h"
#include "game/ui/UiKit.h"

#include <cstdint>
#include <span>
#include <string_view>

struct Profile;

// A slowly turning dot pattern behind the screen's content.
struct DotPattern {
    float x, y, size;
    float degreesPerMs;
};

// Black, the backdrop picture, the dot patterns, and the three dark bands.
void DrawBackdrop(std::span<const DotPattern> patterns);

// Brightness at a place across a picture: stops in order, two at one place make a step.
struct ShadeStop {
    float at, keep;
};
// An opaque picture over (x1, y1)-(x2, y2), multiplied by a brightness running through the stops along x
// (alongX) or y, between them as a gradient. Black boxes of partial opacity over an opaque picture darken
// it by the same factors; this draws it in one pass without blending.
void DrawShadedImage(int texture, float x1, float y1, float x2, float y2, bool alongX,
                     std::span<const ShadeStop> stops);
// The two white lines along the middle band; screens with content on the band draw them after it.
void DrawBackdropLines();

// The screen's one line of help (a MenuText1 part), centred under the bottom-right pair.
void DrawHelpLine(std::string_view part);

// A button of the bottom-right pair with its caption (the MenuText1 part) to its left.
struct PairButton {
    int32_t item;
    std::string_view caption;
};
// The confirm button ("btnok") and, when `second` has a caption, the second ("btndel") left of it.
void DrawButtonPair(PairButton confirm, PairButton second, float confirmCaptionScale = 0);

// The soldier of a profile, its four body parts centred on (cx, cy), in one colour (white: as painted;
// black: a silhouette). The profile's styles must already be within the images that exist.
void DrawSoldier(const Profile& shown, uint32_t colour, float cx, float cy, float size);
