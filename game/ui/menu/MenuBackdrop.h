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
// The two white lines along the middle band; screens with content on the band draw them after it.
void DrawBackdropLines();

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
