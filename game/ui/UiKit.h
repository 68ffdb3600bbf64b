#pragma once
// What the HUD and the menus share: images drawn by texture index (keys are resolved once, when their
// screen or layer is made) and two-image buttons.
#include <cstddef>
#include <cstdint>
#include <string_view>

// The index of a loaded image; 0 (a missing image) draws the engine's placeholder.
int ImageId(std::string_view key);

// The whole texture over the rectangle centred on (cx, cy), the colour on all four corners.
void DrawImage(int texture, uint32_t color, float cx, float cy, float w, float h);
void DrawImageRotated(int texture, uint32_t color, float x, float y, float angle, float w, float h);

// A rectangle in screen pixels.
struct ScreenRect {
    float x1, y1, x2, y2;
};
// Where a picture lies when it covers a w x h screen at its own proportions, centred (its overflow cut
// off), grown by `grow` pixels in height (and in proportion across).
ScreenRect CoverRect(int texture, float w, float h, float grow = 0);
// Where a picture lies when it fits whole inside the rectangle at its own proportions, centred.
ScreenRect FitRect(int texture, ScreenRect room);

// The two images of a menu button: key + "1" under the pointer, key + "0" otherwise.
struct ButtonImages {
    int hover = 0;
    int normal = 0;
};
ButtonImages FindButtonImages(std::string_view key);

// A button drawn with its hover image while the pointer is over it.
struct ImageButton {
    int hoverTexture = 0;
    int normalTexture = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0; // pixels; x2 and y2 are just outside
};
ImageButton MakeButton(std::string_view hoverKey, std::string_view normalKey, int x1, int y1, int x2, int y2);
// How a button shows: lit while the pointer is over it, or lit or not whatever the pointer does (the keys'
// focus decides).
enum class ButtonLook : uint8_t { UnderPointer, Lit, Unlit };
// Draws the button; true while the pointer is over it.
bool DrawImageButton(const ImageButton& button, uint32_t color, ButtonLook look = ButtonLook::UnderPointer);

// A clock's "m:ss" of whole seconds (negative ones read as 0).
void FormatMinutesSeconds(int seconds, char* out, size_t size);
