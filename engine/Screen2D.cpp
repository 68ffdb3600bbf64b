/*
 * Turns 2-D draw calls into vertices for the context's shared batch. Pictures and plain shapes
 * mostly become quads, which Quad pushes whole or trimmed to the picture's visible outline; bitmap
 * text comes down to one such quad per character. The blend lives in the context, so the Set calls
 * must come before the draws they concern. Shifted copies are summed by the shader in one wide
 * rectangle where that gives the right picture, and otherwise drawn one by one.
 */
#include "engine/Screen2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/BitmapParts.h"
#include "engine/core/EngineContext.h"
#include "engine/render2d/BatchShape.h"
#include "engine/render2d/BlendModes.h"
#include "engine/scene3d/World3D.h"

namespace engine {

namespace {

// Batch state for a draw with the given registry texture (0 or unknown: plain colour).
BatchState StateFor(int texture) {
    const EngineContext& c = Ctx();
    // A copy, so what a caller adds for one draw, such as taps, does not leak into the next.
    BatchState s = c.blendState;
    const TextureEntry* e = c.textures.Get(texture);
    s.texture = e ? e->handle : 0;
    s.opaqueTexture = e && e->opaque;
    return s;
}

bool Near(float a, float b) {
    // Corners turned by sine and cosine miss exact sums by a little rounding, hence the tolerance.
    return std::fabs(a - b) < 1e-3f;
}

// Pixels under fully transparent texels stay as they are: the source is scaled by the texture's alpha
// (or multiplied by it in the shader) and the destination kept where that alpha is 0.
bool TransparentLeavesPixels(const BatchState& s) {
    // With texture alpha ignored, transparent texels draw as solid ones; with taps, shifted copies
    // colour pixels outside the outline.
    if (s.ignoreTextureAlpha || s.taps != 0) return false;
    const bool sourceVanishes =
        s.src == BlendFactor::SrcAlpha || (s.premultiply && s.src == BlendFactor::One);
    const bool destinationKept = s.dst == BlendFactor::InvSrcAlpha || s.dst == BlendFactor::One ||
                                 (s.premultiply && s.dst == BlendFactor::InvSrcColor);
    // Both halves are needed: with SrcAlpha and InvSrcAlpha an alpha of 0 gives 0 * source + 1 *
    // destination, the old pixel.
    return sourceVanishes && destinationKept;
}

// The picture's visible outline, when drawing only inside it gives the same pixels: the whole picture
// once (either way round) on a parallelogram, in one colour, under a blend that leaves the pixels under
// transparent texels alone. A software rasteriser pays for every covered pixel, transparent or not.
const AlphaOutline* UsableOutline(const TextureEntry* e, const BatchState& s, const float* xy,
                                  const float* uv, const uint32_t* colours) {
    if (!e || e->outline.count < 3 || !TransparentLeavesPixels(s)) return nullptr;
    // The outline describes the whole picture once, so a part (0 to 0.5) or a repeat (0 to 2) is
    // refused, while 1 to 0, a mirrored picture, passes.
    const auto whole = [](float a, float b) { return (a == 0 && b == 1) || (a == 1 && b == 0); };
    const bool rectangleOfPicture = uv[0] == uv[6] && uv[2] == uv[4] && uv[1] == uv[3] && uv[5] == uv[7] &&
                                    whole(uv[0], uv[2]) && whole(uv[1], uv[7]);
    // In a parallelogram the diagonals share their midpoint, so opposite corners have equal sums.
    // PushOutline relies on this, as it maps points from three corners only.
    const bool parallelogram = Near(xy[0] + xy[4], xy[2] + xy[6]) && Near(xy[1] + xy[5], xy[3] + xy[7]);
    // The fan carries a single colour and could not reproduce a gradient.
    const bool oneColour = colours[0] == colours[1] && colours[1] == colours[2] && colours[2] == colours[3];
    return rectangleOfPicture && parallelogram && oneColour ? &e->outline : nullptr;
}

// A triangle fan over the outline; a point of the picture maps onto the parallelogram linearly.
void PushOutline(const AlphaOutline& outline, const BatchState& state, const float* xy, const float* uv,
                 uint32_t argb) {
    Vertex2D* v = Ctx().batch.Reserve(state, OutlineFanVertices(outline));
    // No room in the batch: the draw is left out.
    if (!v) return;
    const uint32_t rgba = VertexColour(argb);
    WriteOutlineFan(outline, v, [&](const float* p) {
        // Shares of the way along the top and the left edge. Mirrored, with u running from 1 to 0,
        // an outline point at 0.25 gives (0.25 - 1) / (0 - 1) = 0.75. The divisors are 1 or -1,
        // because UsableOutline lets through whole pictures only.
        const float a = (p[0] - uv[0]) / (uv[2] - uv[0]), b = (p[1] - uv[1]) / (uv[7] - uv[1]);
        return Vertex2D{xy[0] + a * (xy[2] - xy[0]) + b * (xy[6] - xy[0]),
                        xy[1] + a * (xy[3] - xy[1]) + b * (xy[7] - xy[1]), p[0], p[1], rgba};
    });
}

// Corners top-left, top-right, bottom-right, bottom-left.
void Quad(int texture, const float* xy, const float* uv, const uint32_t* colours) {
    const BatchState state = StateFor(texture);
    const AlphaOutline* outline = UsableOutline(Ctx().textures.Get(texture), state, xy, uv, colours);
    if (outline)
        PushOutline(*outline, state, xy, uv, colours[0]);
    else
        PushQuad(Ctx().batch, state, xy, uv, colours);
}

constexpr float kPi = std::numbers::pi_v<float>;

// Counts a picture drawn w x h from a du x dv share of it when that is not its own shape, by more than 2 %
// beyond what rounding each side to whole pixels explains.
void NoteProportions(int texture, float w, float h, float du, float dv) {
    EngineContext& c = Ctx();
    const TextureEntry* t = c.textures.Get(texture);
    if (!t || t->placeholder || t->imageWidth <= 0 || t->imageHeight <= 0) return;
    // Mirrored draws have negative sides or shares; only the shape counts here.
    w = std::fabs(w), h = std::fabs(h), du = std::fabs(du), dv = std::fabs(dv);
    // Below two pixels rounding swamps the shape, and h - 1 would near zero as a divisor.
    if (w < 2 || h < 2 || du <= 0 || dv <= 0) return;
    const float own = du * static_cast<float>(t->imageWidth) / (dv * static_cast<float>(t->imageHeight));
    // The extremes the drawn ratio can take when each side is off by up to a pixel, widened by 2
    // %. A 64 x 32 picture has ratio 2: drawn at 100 x 50 the range is about 1.90 to 2.10 and it
    // passes; at 100 x 60 it is about 1.59 to 1.75 and the draw is counted.
    const float lowest = (w - 1) / (h + 1) / 1.02f, highest = (w + 1) / (h - 1) * 1.02f;
    if (own >= lowest && own <= highest) return;
    ++c.stretchedDraws;
    c.lastStretchedTexture = texture;
}

} // namespace

Screen2D::Screen2D() = default;
Screen2D::~Screen2D() = default;

void Screen2D::Begin() {}
void Screen2D::End() {
    Ctx().batch.Flush();
}

void Screen2D::SetAlphaMode(AlphaMode mode) {
    EngineContext& c = Ctx();
    // alphaState is the base that SetBlendMode and SetBlendFactors build on; setting it also
    // discards whatever blend they had chosen.
    c.alphaState = AlphaModeState(mode);
    c.blendState = c.alphaState;
}

void Screen2D::SetBlendMode(Blend2D mode) {
    EngineContext& c = Ctx();
    // Built from alphaState, not from the current blend, so successive modes replace each other
    // instead of piling up.
    c.blendState = BlendModeState(c.alphaState, mode);
}

void Screen2D::SetBlendFactors(BlendFactor source, BlendFactor destination) {
    EngineContext& c = Ctx();
    c.blendState = BlendFactorState(c.alphaState, source, destination);
}

void Screen2D::DrawTexture(int texture, float x1, float y1, float x2, float y2, uint32_t c1, uint32_t c2,
                           uint32_t c3, uint32_t c4, float u1, float v1, float u2, float v2) {
    // Corners and colours run clockwise from the top left, so c3 belongs to the bottom right. x2
    // below x1 mirrors the picture.
    const float xy[8] = {x1, y1, x2, y1, x2, y2, x1, y2};
    const float uv[8] = {u1, v1, u2, v1, u2, v2, u1, v2};
    const uint32_t colours[4] = {c1, c2, c3, c4};
    NoteProportions(texture, x2 - x1, y2 - y1, u2 - u1, v2 - v1);
    Quad(texture, xy, uv, colours);
}

namespace {

// The copies of DrawTextureShifted as one rectangle spanning them all; the shader reads each copy's
// texel and adds them up.
void PushSummedCopies(BatchState state, float x1, float y1, float x2, float y2, uint32_t top, uint32_t bottom,
                      float u1, float v1, float u2, float v2, const float* shifts, const float* weights,
                      int count, float knee) {
    // Turns pixel shifts into texture distances: a picture 100 pixels wide showing u 0 to 1 has
    // 0.01 per pixel, so a shift of 5 becomes 0.05. Callers must have checked through
    // SummableCopies that the width is not 0 and that there is at least one shift to read.
    const float uPerPixel = (u2 - u1) / (x2 - x1);
    float left = shifts[0], right = shifts[0];
    state.taps = count;
    for (int i = 0; i < count; ++i) {
        left = std::min(left, shifts[i]);
        right = std::max(right, shifts[i]);
        state.tapShift[static_cast<size_t>(i)] = shifts[i] * uPerPixel;
        state.tapWeight[static_cast<size_t>(i)] = std::clamp(weights[i], 0.0f, 1.0f);
    }
    // The rectangle's coordinates can run past the picture's own u range, so that range is passed
    // along, lower end first even when the picture is mirrored.
    state.tapUMin = std::min(u1, u2);
    state.tapUMax = std::max(u1, u2);
    state.tapKnee = std::max(knee, 0.0f);
    // The texture coordinates widen with the rectangle, which keeps the scale. For x 100 to 200, u
    // 0 to 1 and shifts of -10 and 20, the rectangle covers x 90 to 220 and u -0.1 to 1.2.
    const float ul = u1 + left * uPerPixel, ur = u2 + right * uPerPixel;
    const float xy[8] = {x1 + left, y1, x2 + right, y1, x2 + right, y2, x1 + left, y2};
    const float uv[8] = {ul, v1, ur, v1, ur, v2, ul, v2};
    const uint32_t colours[4] = {top, top, bottom, bottom};
    PushQuad(Ctx().batch, state, xy, uv, colours);
}

// One pass sums the copies only for a known texture, a rectangle with width, and colours changing from
// top to bottom alone.
bool SummableCopies(int texture, float x1, float x2, uint32_t c1, uint32_t c2, uint32_t c3, uint32_t c4,
                    int count) {
    // The width is a divisor in PushSummedCopies. Copies move sideways only, so a top-to-bottom
    // gradient is the same for all copies at a given pixel, whereas a left-to-right one would
    // travel with each copy.
    return count > 0 && x2 != x1 && Ctx().textures.Get(texture) && c1 == c2 && c3 == c4;
}

} // namespace

void Screen2D::DrawTextureShifted(int texture, float x1, float y1, float x2, float y2, uint32_t c1,
                                  uint32_t c2, uint32_t c3, uint32_t c4, float u1, float v1, float u2,
                                  float v2, const float* shifts, const float* weights, int count,
                                  float knee) {
    // Copies beyond kMaxTaps are dropped; a count of 0 or less draws none.
    count = std::clamp(count, 0, BatchState::kMaxTaps);
    const BatchState state = StateFor(texture);
    // Summing first and blending once matches separate passes only if each pass keeps the
    // destination whole. Under ordinary alpha blending every copy would partly cover the ones
    // before it.
    const bool adding = state.dst == BlendFactor::One &&
                        (state.src == BlendFactor::One || state.src == BlendFactor::SrcAlpha);
    // The summing shader filters along rows only; with texel rows off pixel rows (a picture drawn smaller
    // than the screen) each pixel row reads its nearest texel row.
    if (adding && SummableCopies(texture, x1, x2, c1, c2, c3, c4, count)) {
        PushSummedCopies(state, x1, y1, x2, y2, c1, c3, u1, v1, u2, v2, shifts, weights, count, knee);
        return;
    }
    const auto scaled = [](uint32_t argb, float k) {
        // Only alpha takes the weight, rounded to nearest: alpha 128 at weight 0.5 becomes 64. The
        // colour bits stay as they are.
        const float a = static_cast<float>(argb >> 24) * std::clamp(k, 0.0f, 1.0f);
        return (argb & 0x00FFFFFFu) | (static_cast<uint32_t>(a + 0.5f) << 24);
    };
    // One draw per copy, blended by the context's current state; knee has no part on this path.
    for (int i = 0; i < count; ++i)
        DrawTexture(texture, x1 + shifts[i], y1, x2 + shifts[i], y2, scaled(c1, weights[i]),
                    scaled(c2, weights[i]), scaled(c3, weights[i]), scaled(c4, weights[i]), u1, v1, u2, v2);
}

void Screen2D::DrawTextureGlowing(int texture, float x1, float y1, float x2, float y2, uint32_t c1,
                                  uint32_t c2, uint32_t c3, uint32_t c4, float u1, float v1, float u2,
                                  float v2, const float* shifts, const float* weights, int count,
                                  float knee) {
    count = std::clamp(count, 0, BatchState::kMaxTaps);
    if (!SummableCopies(texture, x1, x2, c1, c2, c3, c4, count)) {
        // The same picture in two passes: the opaque copy, then the copies added over it.
        const uint32_t white = 0xFFFFFFFFu;
        EngineContext& c = Ctx();
        // Both states are saved, because SetAlphaMode replaces the two of them and SetBlendMode
        // the second again. The caller's own choice, perhaps a factor pair, has to survive this
        // call.
        const BatchState alphaBefore = c.alphaState, blendBefore = c.blendState;
        // The alpha mode goes first, since it resets the blend; Glow may only be set once the
        // opaque copy is drawn.
        SetAlphaMode(AlphaMode::OpaqueTextures);
        DrawTexture(texture, x1, y1, x2, y2, white, white, white, white, u1, v1, u2, v2);
        SetBlendMode(Blend2D::Glow);
        DrawTextureShifted(texture, x1, y1, x2, y2, c1, c2, c3, c4, u1, v1, u2, v2, shifts, weights, count,
                           knee);
        c.alphaState = alphaBefore;
        c.blendState = blendBefore;
        return;
    }
    // This path bypasses DrawTexture, which would have made the check.
    NoteProportions(texture, x2 - x1, y2 - y1, u2 - u1, v2 - v1);
    // Worked out apart from the context, so there is nothing to restore afterwards.
    BatchState state = BlendModeState(AlphaModeState(AlphaMode::OpaqueTextures), Blend2D::Glow);
    const TextureEntry* entry = Ctx().textures.Get(texture);
    // SummableCopies has already found this entry, so it is not null.
    state.texture = entry->handle;
    state.opaqueTexture = entry->opaque;
    // Has the one pass lay down the picture as well as the copies, in place of the two passes
    // above.
    state.tapsOntoPicture = true;
    PushSummedCopies(state, x1, y1, x2, y2, c1, c3, u1, v1, u2, v2, shifts, weights, count, knee);
}

void Screen2D::DrawTextureRotated(int texture, float x, float y, float w, float h, float angle,
                                  uint32_t color) {
    // The angle is in degrees and (x, y) is the centre. With y growing downwards a positive angle
    // turns clockwise: at 90 the corner (-hw, -hh) lands at (hh, -hw), from top left to top right.
    const float s = std::sin(angle * kPi / 180.0f), c = std::cos(angle * kPi / 180.0f);
    const float hw = w * 0.5f, hh = h * 0.5f;
    const float corners[8] = {-hw, -hh, hw, -hh, hw, hh, -hw, hh};
    float xy[8];
    for (int i = 0; i < 4; ++i) {
        const float cx = corners[i * 2], cy = corners[i * 2 + 1];
        xy[i * 2] = x + cx * c - cy * s;
        xy[i * 2 + 1] = y + cx * s + cy * c;
    }
    const float uv[8] = {0, 0, 1, 0, 1, 1, 0, 1};
    const uint32_t colours[4] = {color, color, color, color};
    // Judged by the sides before turning, as the rotation does not change the shape.
    NoteProportions(texture, w, h, 1, 1);
    Quad(texture, xy, uv, colours);
}

void Screen2D::DrawFilledBoxGradient(float x1, float y1, float x2, float y2, uint32_t c1, uint32_t c2,
                                     uint32_t c3, uint32_t c4) {
    const float xy[8] = {x1, y1, x2, y1, x2, y2, x1, y2};
    // Texture 0 means plain colour, so the coordinates carry nothing.
    const float uv[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    const uint32_t colours[4] = {c1, c2, c4, c3}; // quads run clockwise; the callers list TL, TR, BL, BR
    Quad(0, xy, uv, colours);
}

void Screen2D::DrawCircle(float x, float y, float radius, int segments, uint32_t color) {
    // Fewer than 3 segments enclose no area; the upper limit bounds the cost of one circle.
    segments = std::clamp(segments, 3, 256);
    constexpr float kHalfWidth = 0.75f;
    // The line is a ring 1.5 wide around the radius: 10 gives 9.25 to 10.75. Below a radius of
    // 0.75 the inner edge stays at 0 and the ring closes into a disc.
    const float inner = std::max(0.0f, radius - kHalfWidth), outer = radius + kHalfWidth;
    const float uv[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    const uint32_t colours[4] = {color, color, color, color};
    for (int i = 0; i < segments; ++i) {
        const float a0 = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
        const float a1 = 2 * kPi * static_cast<float>(i + 1) / static_cast<float>(segments);
        const float c0 = std::cos(a0), s0 = std::sin(a0), c1 = std::cos(a1), s1 = std::sin(a1);
        // Outer edge first, then back along the inner one, so the four corners go round the quad
        // without crossing.
        const float xy[8] = {x + c0 * outer, y + s0 * outer, x + c1 * outer, y + s1 * outer,
                             x + c1 * inner, y + s1 * inner, x + c0 * inner, y + s0 * inner};
        Quad(0, xy, uv, colours);
    }
}

void Screen2D::DrawFilledCircle(float x, float y, float radius, int segments, uint32_t color) {
    segments = std::clamp(segments, 3, 256);
    // Room for the whole disc is taken at once, and the loop must fill every reserved vertex:
    // three per segment, each triangle starting at the centre.
    Vertex2D* v = Ctx().batch.Reserve(StateFor(0), segments * 3);
    if (!v) return;
    const uint32_t rgba = VertexColour(color);
    for (int i = 0; i < segments; ++i) {
        const float a0 = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
        const float a1 = 2 * kPi * static_cast<float>(i + 1) / static_cast<float>(segments);
        v[i * 3] = Vertex2D{x, y, 0, 0, rgba};
        v[i * 3 + 1] = Vertex2D{x + std::cos(a0) * radius, y + std::sin(a0) * radius, 0, 0, rgba};
        v[i * 3 + 2] = Vertex2D{x + std::cos(a1) * radius, y + std::sin(a1) * radius, 0, 0, rgba};
    }
}

int Screen2D::DrawButton(int textureHover, int textureNormal, int x1, int y1, int x2, int y2,
                         uint32_t color) {
    const InputState& in = Ctx().input;
    // The right and bottom edges are exclusive, so two buttons sharing an edge are never both
    // hovered: x1 = 10 and x2 = 20 take in 10 to 19.
    const bool over = in.MouseX() >= x1 && in.MouseX() < x2 && in.MouseY() >= y1 && in.MouseY() < y2;
    DrawTexture(over ? textureHover : textureNormal, static_cast<float>(x1), static_cast<float>(y1),
                static_cast<float>(x2), static_cast<float>(y2), color, color, color, color);
    // Reports hovering only; no mouse button is looked at here.
    return over ? 1 : 0;
}

bool Screen2D::Project3DPointTo2D(float x, float y, float z, float& sx, float& sy) {
    int w = 0, h = 0;
    // Takes the screen's size, not the bound target's, so the result is in screen pixels even
    // while a surface is being drawn into.
    Ctx().backend->DrawableSize(w, h);
    return ProjectPoint(SceneView(w, h), x, y, z, w, h, sx, sy);
}

void Screen2D::DrawBitmapPart(const BitmapParts& parts, int part, float x, float y, float scaleX,
                              float scaleY, uint32_t c1, uint32_t c2, uint32_t c3, uint32_t c4) {
    const BitmapPart* p = parts.GetPart(part);
    const TextureEntry* tex = Ctx().textures.Get(parts.GetTexture());
    // An unknown part or texture draws nothing, and the size check protects the divisions below.
    if (!p || !tex || tex->imageWidth <= 0 || tex->imageHeight <= 0) return;
    const float iw = 1.0f / static_cast<float>(tex->imageWidth),
                ih = 1.0f / static_cast<float>(tex->imageHeight);
    const float x2 = x + static_cast<float>(p->w) * scaleX, y2 = y + static_cast<float>(p->h) * scaleY;
    // Pixels of the image become shares of it: a part at x = 32, 16 wide, in an image 128 wide
    // spans u 0.25 to 0.375.
    const float u1 = static_cast<float>(p->x) * iw, v1 = static_cast<float>(p->y) * ih;
    // Summed as floats: a description may place a part anywhere in int's range, and the edge beyond.
    const float u2 = (static_cast<float>(p->x) + static_cast<float>(p->w)) * iw,
                v2 = (static_cast<float>(p->y) + static_cast<float>(p->h)) * ih;
    DrawTexture(parts.GetTexture(), x, y, x2, y2, c1, c2, c3, c4, u1, v1, u2, v2);
}

void Screen2D::DrawBitmapText(const BitmapParts& parts, const char* text, float x, float y, float scaleX,
                              float scaleY, float spacing, float shift, int drop, float opacity) {
    if (!text) return;
    const float alpha = opacity > 0 ? std::min(opacity, 1.0f) : 0.0f; // NaN: invisible
    // White leaves the font's own colours alone and only alpha varies: an opacity of 0.5 gives
    // 127.5, rounded to 128.
    const uint32_t colour = (static_cast<uint32_t>(std::lround(alpha * 255.0f)) << 24) | 0xFFFFFFu;
    // The digit 0 lends its width to characters the font has no part for, so they leave a gap
    // instead of closing up.
    const BitmapPart* zero = parts.GetPart(parts.GetCharIndex('0'));
    const float top = y + static_cast<float>(drop) * scaleY;
    float pen = x;
    for (const char* ch = text; *ch; ++ch) {
        // Through unsigned char, because plain char may be signed and bytes above 127 would turn
        // negative. Text is read byte by byte, so a multi-byte character counts as several.
        const int index = parts.GetCharIndex(static_cast<unsigned char>(*ch));
        const BitmapPart* p = parts.GetPart(index);
        if (p) DrawBitmapPart(parts, index, pen, top, scaleX, scaleY, colour, colour, colour, colour);
        const BitmapPart* metric = p ? p : zero;
        // spacing scales the width alone, while shift is a fixed extra in unscaled pixels: width
        // 10, scaleX 2, spacing 0.5 and shift 1 advance the pen by 10 + 2 = 12. If the font lacks
        // both the character and the 0, the pen stays put.
        if (metric) pen += static_cast<float>(metric->w) * scaleX * spacing + shift * scaleX;
    }
}

} // namespace engine
