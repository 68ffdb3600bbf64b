// Choosing how off-screen pictures are stored. Without a graphics card the copy of the world's picture to
// the window is a large share of a frame. Mesa's software rasteriser copies a picture stored in the
// window's byte order (BGRA) on a fast linear path several times cheaper, but some of its versions swap
// red and blue on that path. A test copy at start-up tells which case this driver is, so the fast path is
// used where it is right or can be put right, and the plain way everywhere else.
#include "engine/backend/gl/GlBackend.h"

#include <cmath>
#include <cstdlib>
#include <epoxy/gl.h>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

enum class CopyOutcome { Right, Swapped, Wrong };

// The test picture's colour, and what reading it back may give.
constexpr uint8_t kRed = 255, kGreen = 128, kBlue = 0;

bool Close(uint8_t a, uint8_t b) {
    return a + 2 >= b && b + 2 >= a;
}

CopyOutcome Judge(const std::vector<uint8_t>& rgba) {
    bool right = true, swapped = true;
    for (size_t i = 0; i + 3 < rgba.size() && (right || swapped); i += 4) {
        const bool green = Close(rgba[i + 1], kGreen);
        right = right && green && Close(rgba[i], kRed) && Close(rgba[i + 2], kBlue);
        swapped = swapped && green && Close(rgba[i], kBlue) && Close(rgba[i + 2], kRed);
    }
    return right ? CopyOutcome::Right : swapped ? CopyOutcome::Swapped : CopyOutcome::Wrong;
}

void Quad(Vertex2D* q, float x1, float y1, float x2, float y2, float u1, float v1, float u2, float v2) {
    const uint32_t white = 0xFFFFFFFFu;
    q[0] = {x1, y1, u1, v1, white};
    q[1] = {x2, y1, u2, v1, white};
    q[2] = {x2, y2, u2, v2, white};
    q[3] = q[0];
    q[4] = q[2];
    q[5] = {x1, y2, u1, v2, white};
}

} // namespace

GlBackend::TargetOrder GlBackend::TryTargetOrder(TargetOrder order, int width, int height) {
    targetOrder_ = order;
    uint32_t colour = 0;
    const uint32_t target = CreateRenderTarget(width, height, colour);
    if (!target) return TargetOrder::Rgba;
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glClearColor(kRed / 255.0f, kGreen / 255.0f, kBlue / 255.0f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // As a frame composes: a cleared window, a third copied texel for pixel, the rest scaled up, each
    // part a draw of its own.
    BindRenderTarget(0, 0, 0);
    pendingColourClear_ = true;
    const float w = static_cast<float>(width), h = static_cast<float>(height), split = std::floor(h / 3);
    BatchState copy;
    copy.texture = colour;
    copy.ignoreTextureAlpha = true;
    Vertex2D quad[6];
    Quad(quad, 0, 0, w, split, 0, 0, 1, split / h);
    DrawTriangles2D(quad, 6, copy);
    Quad(quad, 0, split, w, h, 0.1f, 0.4f, 0.6f, 0.9f);
    DrawTriangles2D(quad, 6, copy);
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    DestroyRenderTarget(target);
    const CopyOutcome outcome = Judge(rgba);
    if (outcome == CopyOutcome::Right) return order;
    if (outcome == CopyOutcome::Swapped && order == TargetOrder::Bgra) return TargetOrder::BgraSwappedCopy;
    return TargetOrder::Rgba;
}

void GlBackend::ChooseTargetOrder(Log& log) {
    int width = 0, height = 0;
    DrawableSize(width, height);
    TargetOrder order = TargetOrder::Rgba;
    // BLOTVALE_PLAIN_TARGETS=1 keeps the plain way, to compare the two.
    const char* plain = std::getenv("BLOTVALE_PLAIN_TARGETS");
    if (width > 0 && height > 0 && !(plain && *plain == '1')) {
        order = TryTargetOrder(TargetOrder::Bgra, width, height);
        if (order == TargetOrder::BgraSwappedCopy) order = TryTargetOrder(order, width, height);
    }
    targetOrder_ = order;
    counters_ = BackendCounters{};
    log.Add(order == TargetOrder::Rgba ? "Pictures off screen: RGBA, general copy"
            : order == TargetOrder::Bgra
                ? "Pictures off screen: BGRA, fast copy"
                : "Pictures off screen: BGRA, fast copy with red and blue swapped back");
}

bool GlBackend::IsTargetColour(uint32_t texture) const {
    if (texture == 0) return false;
    if (texture == windowScene_.colour) return true;
    for (const auto& [fbo, target] : targets_)
        if (target.colour == texture) return true;
    return false;
}

} // namespace engine
