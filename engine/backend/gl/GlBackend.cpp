/*
 * Runs the SDL window, its GL 3.3 core context, the event pump and the 2-D drawing, and owns the
 * textures, off-screen targets and 3-D renderer. Open builds all this and Close takes it down. A
 * frame goes Clear, then target switches and draws, then Present, which swaps and binds the window
 * again. Clear only sets flags, which belong to the bound target, so code that draws or switches
 * target settles them first through ResolveClear. Off-screen pictures are stored the other way up
 * from the window's.
 */
#include "engine/backend/gl/GlBackend.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <epoxy/gl.h>

#include "engine/backend/gl/Gl2DShaders.h"
#include "engine/backend/gl/Gl3DRenderer.h"
#include "engine/backend/gl/GlPrograms.h"
#include "engine/core/InputState.h"
#include "engine/core/Log.h"
#include "engine/core/ScanCodes.h"
#include "engine/pad/Pads.h"
#include "engine/render2d/BatchShape.h"

namespace engine {
namespace {

// The numbering here puts right before middle, while SDL counts middle as 2 and right as 3. Other
// buttons give 0.
int MouseButton(Uint8 sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return 1;
    case SDL_BUTTON_RIGHT:
        return 2;
    case SDL_BUTTON_MIDDLE:
        return 3;
    default:
        return 0;
    }
}

} // namespace

GlBackend::~GlBackend() {
    Close();
}

// Closes first, so it can be called again on an open back end. Once SDL has started, a failure is
// undone through Close, which copes with a half-built state. The GL attributes must be set before
// the window is made, as SDL chooses its pixel format from them.
bool GlBackend::Open(const DisplayRequest& request, Log& log) {
    Close();
    // SDL reads the window class from the environment when the window is made; a class the user set
    // there wins.
    if (!request.applicationId.empty()) {
        setenv("SDL_VIDEO_X11_WMCLASS", request.applicationId.c_str(), 0);
        setenv("SDL_VIDEO_WAYLAND_WMCLASS", request.applicationId.c_str(), 0);
    }
    SDL_SetHint(SDL_HINT_APP_NAME, request.title.c_str());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log.Add(std::string("SDL_Init: ") + SDL_GetError());
        return false;
    }
    sdlStarted_ = true;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // No depth buffer: 2-D drawing into a window without one takes the rasteriser's fastest paths, and
    // 3-D meant for the window is drawn off-screen with depth and copied in (Gl3DBackend.cpp).
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    if (!CreateWindow(request, log)) {
        Close();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        log.Add(std::string("SDL_GL_CreateContext: ") + SDL_GetError());
        Close();
        return false;
    }
    // Adaptive first: a frame that misses the refresh shows at once instead of a whole refresh later.
    if (!request.vsync)
        SDL_GL_SetSwapInterval(0);
    else if (SDL_GL_SetSwapInterval(-1) != 0)
        SDL_GL_SetSwapInterval(1);
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (maxSize > 0) maxTextureSize_ = maxSize;
    if (!CreatePipeline(log)) {
        Close();
        return false;
    }
    // Takes target size and viewport from the real window. The size recorded below keeps the first
    // PumpEvents from reporting a change.
    BindRenderTarget(0, 0, 0);
    Clear();
    DrawableSize(reportedWidth_, reportedHeight_);
    return true;
}

// Builds the 2-D programs, vertex buffer and fixed state, then the 3-D renderer. A 2-D program
// that fails to link fails Open as well; a failed 3-D renderer is merely dropped, and 3-D calls
// then return 0 or do nothing while 2-D goes on.
bool GlBackend::CreatePipeline(Log& log) {
    general_.id = LinkProgram(gl2d::kVertex, gl2d::kFragment, log);
    copy_.id = LinkProgram(gl2d::kVertex, gl2d::kCopyFragment, log);
    colour_.id = LinkProgram(gl2d::kVertex, gl2d::kColourFragment, log);
    // Copies shifted by whole texels read one texel each; fractional shifts blend two.
    const std::string taps = std::string("#version 330 core\n") + gl2d::kTapsFragmentBody;
    const std::string wholeTaps =
        std::string("#version 330 core\n#define WHOLE_TEXELS\n") + gl2d::kTapsFragmentBody;
    taps_.id = LinkProgram(gl2d::kVertex, taps.c_str(), log);
    wholeTaps_.id = LinkProgram(gl2d::kVertex, wholeTaps.c_str(), log);
    if (!general_.id || !copy_.id || !colour_.id || !taps_.id || !wholeTaps_.id) return false;
    for (Program2D* p : {&general_, &copy_, &colour_, &taps_, &wholeTaps_}) {
        // Program2D is filled by position below, so the names must keep the order of its fields. A
        // uniform the program lacks gets -1, which GL ignores when it is set.
        const auto at = [id = p->id](const char* name) { return glGetUniformLocation(id, name); };
        glUseProgram(p->id);
        glUniform1i(at("uTexture"), 0);
        *p = {p->id,          at("uScale"),      at("uOffset"),   at("uIgnoreAlpha"), at("uPremultiply"),
              at("uByAlpha"), at("uTexSize"),    at("uTapShift"), at("uTapWeight"),   at("uURange"),
              at("uTapKnee"), at("uOntoPicture")};
    }
    glGenSamplers(1, &nearestSampler_);
    glSamplerParameteri(nearestSampler_, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(nearestSampler_, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(nearestSampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(nearestSampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const GLsizei stride = sizeof(Vertex2D);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex2D, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex2D, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex2D, rgba)));

    const uint8_t white[4] = {255, 255, 255, 255};
    white_ = CreateTexture(1, 1, white);
    textures_.erase(white_); // internal, not counted
    glDisable(GL_DEPTH_TEST);
    // The 3-D pass mirrors its picture for off-screen targets, which reverses winding; culling
    // would then drop the wrong faces.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    renderer3d_ = std::make_unique<Gl3DRenderer>();
    if (!renderer3d_->Create(log)) renderer3d_.reset();
    return white_ != 0;
}

// Works at any stage and may be called twice, as the steps check what exists. GL objects go first,
// while there is a context to delete them, then the context, its window and last SDL's video.
// Names are zeroed so that none outlives its context.
void GlBackend::Close() {
    if (context_) {
        if (renderer3d_) renderer3d_->Destroy();
        renderer3d_.reset();
        for (auto& [id, target] : targets_) {
            uint32_t fbo = id;
            FreeTarget(fbo, target);
        }
        FreeTarget(windowSceneFbo_, windowScene_);
        for (auto& [id, unused] : textures_) {
            GLuint t = id;
            glDeleteTextures(1, &t);
        }
        if (white_) glDeleteTextures(1, &white_);
        if (vbo_) glDeleteBuffers(1, &vbo_);
        if (vao_) glDeleteVertexArrays(1, &vao_);
        for (Program2D* p : {&general_, &copy_, &colour_, &taps_, &wholeTaps_})
            if (p->id) glDeleteProgram(p->id);
        if (nearestSampler_) glDeleteSamplers(1, &nearestSampler_);
        SDL_GL_DeleteContext(context_);
    }
    targets_.clear();
    textures_.clear();
    general_ = copy_ = colour_ = taps_ = wholeTaps_ = Program2D{};
    white_ = vbo_ = vao_ = nearestSampler_ = 0;
    pendingColourClear_ = pendingDepthClear_ = false;
    context_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    mode_ = WindowMode::Window;
    enterTaken_ = false;
    reportedWidth_ = reportedHeight_ = 0;
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    sdlStarted_ = false;
}

void GlBackend::DrawableSize(int& width, int& height) const {
    width = height = 0;
    if (window_) SDL_GL_GetDrawableSize(window_, &width, &height);
}

void GlBackend::WindowCentre(int& x, int& y) const {
    x = y = 0;
    if (!window_) return;
    int left = 0, top = 0, w = 0, h = 0, bt = 0, bl = 0, bb = 0, br = 0;
    SDL_GetWindowPosition(window_, &left, &top);
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GetWindowBordersSize(window_, &bt, &bl, &bb, &br); // may fail: borders stay 0
    // The whole window, frame included.
    x = left - bl + (w + bl + br) / 2;
    // With top 130, a title bar of 30, height 600 and a bottom border of 4, this is 100 + 634 / 2
    // = 417, where the client area alone would give 430.
    y = top - bt + (h + bt + bb) / 2;
}

void GlBackend::ShowWindow() {
    if (window_) SDL_ShowWindow(window_);
}

// Empties SDL's queue, passing input on and returning only what concerns the window. Automatic key
// repeats are dropped, and event types without a case go to the pads.
WindowEvents GlBackend::PumpEvents(InputState& input, Pads& pads) {
    WindowEvents events;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            events.closeRequested = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) events.closeRequested = true;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Asked for presses and releases alike, so a key it takes reaches input in neither
            // form. Only the first press toggles: holding the key does not flip the mode
            // repeatedly.
            if (TakeFullscreenKey(e)) {
                if (e.type == SDL_KEYDOWN && e.key.repeat == 0) events.fullscreenToggled = true;
            } else if (e.key.repeat == 0) {
                input.Key(DirectInputFromSdl(e.key.keysym.scancode), e.type == SDL_KEYDOWN);
            }
            break;
        case SDL_MOUSEMOTION:
            input.Motion(e.motion.x, e.motion.y, e.motion.xrel, e.motion.yrel);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            input.Button(MouseButton(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL:
            // A notch counts 120, so two notches up give 240. A flipped wheel reports the opposite
            // sign, which is turned back here.
            input.Wheel((e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y) * 120);
            break;
        default:
            pads.Take(e, input);
            break;
        }
    }
    // Compared rather than taken from SDL_WINDOWEVENT_SIZE_CHANGED alone: a resize and its undoing within
    // one pump change nothing, and a mode switch may move the drawable without a window event.
    int w = 0, h = 0;
    DrawableSize(w, h);
    if (w != reportedWidth_ || h != reportedHeight_) {
        reportedWidth_ = w;
        reportedHeight_ = h;
        events.sizeChanged = true;
        // Only a bound window follows at once. An off-screen target keeps its own size and
        // viewport, and BindRenderTarget measures the window anew on the way back.
        if (targetIsWindow_ && context_) {
            targetWidth_ = w;
            targetHeight_ = h;
            glViewport(0, 0, w, h);
        }
    }
    return events;
}

void GlBackend::SetRelativeMouse(bool on) {
    if (window_) SDL_SetRelativeMouseMode(on ? SDL_TRUE : SDL_FALSE);
}

void GlBackend::ShowPointer(bool shown) {
    if (window_) SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

// Works in window units, as SDL's warp does, not in drawable pixels. A width of 801 puts x at 400.
bool GlBackend::CentrePointer(int& x, int& y) {
    x = y = 0;
    if (!window_) return false;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    x = w / 2;
    y = h / 2;
    SDL_WarpMouseInWindow(window_, x, y);
    return true;
}

// Takes 4 bytes per pixel in tightly packed rows; returns 0 without a context, size or pixels.
// Only level 0 is made, so the filter set here must not use mip levels, as GL's default would.
uint32_t GlBackend::CreateTexture(int width, int height, const uint8_t* rgba) {
    if (!context_ || width <= 0 || height <= 0 || !rgba) return 0;
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    textures_[t] = {width, height};
    return t;
}

// Reads back a texture that TextureSize knows, including a target's colour picture. One of 64 by
// 32 gives 8192 bytes, in stored row order. On failure rgba is empty.
bool GlBackend::ReadTexture(uint32_t texture, int& width, int& height, std::vector<uint8_t>& rgba) {
    width = height = 0;
    rgba.clear();
    if (!context_ || !TextureSize(texture, width, height) || width <= 0 || height <= 0) return false;
    rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return true;
}

void GlBackend::DestroyTexture(uint32_t texture) {
    // erase tells whether the id came from CreateTexture and is still alive. A second call, or a
    // target's colour texture, is therefore ignored.
    if (!context_ || textures_.erase(texture) == 0) return;
    GLuint t = texture;
    glDeleteTextures(1, &t);
}

// Makes a framebuffer from a colour texture, which can be drawn from later, and a depth and
// stencil buffer for 3-D. If GL finds it incomplete, the parts are freed and fbo and target come
// back empty.
bool GlBackend::MakeTarget(int width, int height, uint32_t& fbo, Target& target) {
    GLuint colour = 0, depth = 0, framebuffer = 0;
    glGenTextures(1, &colour);
    glBindTexture(GL_TEXTURE_2D, colour);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        // Start out opaque black rather than undefined.
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    // Leave the caller's target bound.
    glBindFramebuffer(GL_FRAMEBUFFER, boundFbo_);
    target = Target{colour, depth, width, height};
    fbo = framebuffer;
    if (!complete) FreeTarget(fbo, target);
    return complete;
}

void GlBackend::FreeTarget(uint32_t& fbo, Target& target) {
    GLuint framebuffer = fbo, colour = target.colour, depth = target.depth;
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (colour) glDeleteTextures(1, &colour);
    if (depth) glDeleteRenderbuffers(1, &depth);
    fbo = 0;
    target = Target{};
}

// The framebuffer name is the handle; 0, which means the window to BindRenderTarget, signals
// failure. The colour texture belongs to the target and goes when DestroyRenderTarget frees it.
uint32_t GlBackend::CreateRenderTarget(int width, int height, uint32_t& colourTexture) {
    colourTexture = 0;
    if (!context_ || width <= 0 || height <= 0) return 0;
    uint32_t fbo = 0;
    Target target;
    if (!MakeTarget(width, height, fbo, target)) return 0;
    targets_[fbo] = target;
    colourTexture = target.colour;
    return fbo;
}

void GlBackend::DestroyRenderTarget(uint32_t target) {
    auto it = targets_.find(target);
    if (!context_ || it == targets_.end()) return;
    uint32_t fbo = it->first;
    FreeTarget(fbo, it->second);
    targets_.erase(it);
}

// Binds a target made by CreateRenderTarget, or the window for 0 and unknown ids. A target takes
// the caller's width and height as given; for the window they are ignored and the drawable is
// measured.
void GlBackend::BindRenderTarget(uint32_t target, int width, int height) {
    if (!context_) return;
    // The flags mean the target still bound. Settled after the switch, the clear would wipe the
    // new target and leave the old one uncleared.
    ResolveClear(true, true);
    if (target != 0 && targets_.count(target)) {
        glBindFramebuffer(GL_FRAMEBUFFER, target);
        boundFbo_ = target;
        targetWidth_ = width;
        targetHeight_ = height;
        targetIsWindow_ = false;
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        boundFbo_ = 0;
        DrawableSize(targetWidth_, targetHeight_);
        targetIsWindow_ = true;
    }
    glViewport(0, 0, targetWidth_, targetHeight_);
}

void GlBackend::Clear() {
    // Done when the target is next drawn: a software rasteriser pays for every cleared pixel, and a frame
    // that starts with a full-screen opaque copy, or never draws 3-D, needs no colour or no depth clear.
    if (!context_) return;
    pendingColourClear_ = pendingDepthClear_ = true;
}

// Carries out those requested clears that are still due, on the bound framebuffer. 2-D drawing
// settles colour alone; depth then stays due until 3-D or a target switch needs it, or Present
// drops it.
void GlBackend::ResolveClear(bool colour, bool depth) {
    GLbitfield mask = 0;
    if (colour && pendingColourClear_) mask |= GL_COLOR_BUFFER_BIT;
    // Stencil goes with depth: they share their pixels, and clearing one alone costs a masked rewrite.
    if (depth && pendingDepthClear_) mask |= GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    if (mask == 0) return;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClearDepth(1.0);
    glClear(mask);
    if (colour) pendingColourClear_ = false;
    if (depth) pendingDepthClear_ = false;
}

// Reads the window's back buffer, so it has to run before Present swaps it. The copy keeps the
// scale but turns the rows over: at height 600, window row 0, the bottom one, lands in row 599.
bool GlBackend::CopyWindowTo(uint32_t target, int width, int height) {
    if (!context_ || !targets_.count(target) || width <= 0 || height <= 0) return false;
    ResolveClear(true, false);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    // The window's rows run bottom-up; a target's picture is stored the other way (see DrawTriangles2D).
    glBlitFramebuffer(0, 0, width, height, 0, height, width, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, boundFbo_);
    return true;
}

// Shifts are fractions of the texture's width: at 256 texels, 0.0078125 is 2 texels and passes,
// while 0.01 is 2.56 and does not. The tolerance absorbs float rounding.
bool GlBackend::WholeTexelShifts(const BatchState& state, int texW) {
    for (int i = 0; i < state.taps; ++i) {
        const float texels = state.tapShift[static_cast<size_t>(i)] * static_cast<float>(texW);
        if (std::fabs(texels - std::round(texels)) > 1e-3f) return false;
    }
    return true;
}

// Looks among created textures, then the window's 3-D picture, then the targets one by one. For an
// id found in none, such as 0 or white_, it returns false and leaves width and height alone.
bool GlBackend::TextureSize(uint32_t texture, int& width, int& height) const {
    if (const auto it = textures_.find(texture); it != textures_.end()) {
        width = it->second.first;
        height = it->second.second;
        return true;
    }
    if (windowScene_.colour && windowScene_.colour == texture) {
        width = windowScene_.width;
        height = windowScene_.height;
        return true;
    }
    for (const auto& [fbo, target] : targets_)
        if (target.colour == texture) {
            width = target.width;
            height = target.height;
            return true;
        }
    return false;
}

// Draws one batch in pixel coordinates. Three findings cut its cost: solid turns blending off, a
// plain opaque copy gets a shorter program, and texels that meet pixels exactly get the nearest
// filter. The depth test is not touched here and must already be off.
void GlBackend::DrawTriangles2D(const Vertex2D* vertices, int count, const BatchState& state) {
    if (!context_ || count <= 0 || targetWidth_ <= 0 || targetHeight_ <= 0) return;
    const bool solid = IsOpaqueDraw(vertices, count, state);
    const bool copy = solid && IsOpaqueCopy(vertices, count, state);
    int texW = 0, texH = 0;
    const bool sized = TextureSize(state.texture, texW, texH);
    const bool exact = state.texture != 0 && sized && IsPixelExact(vertices, count, texW, texH);
    // The 2-D pass never tests depth, so only the colour clear matters, and not under a full cover.
    if (solid && CoversTarget(vertices, count, targetWidth_, targetHeight_)) pendingColourClear_ = false;
    ResolveClear(true, false);

    // Taps come first, as they need a program of their own; wholeTaps_ serves only when each shift
    // is a whole number of texels.
    const Program2D& p = state.taps > 0       ? (WholeTexelShifts(state, texW) ? wholeTaps_ : taps_)
                         : copy               ? copy_
                         : state.texture == 0 ? colour_
                                              : general_;
    glUseProgram(p.id);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const GLsizeiptr bytes = static_cast<GLsizeiptr>(count) * static_cast<GLsizeiptr>(sizeof(Vertex2D));
    // A fresh store per batch: the driver never waits for the previous draw to finish with it.
    glBufferData(GL_ARRAY_BUFFER, bytes, vertices, GL_STREAM_DRAW);
    // Pixels from the top-left; off-screen targets are stored bottom-up so their texture reads top-down.
    const float sy = targetIsWindow_ ? -2.0f / static_cast<float>(targetHeight_)
                                     : 2.0f / static_cast<float>(targetHeight_);
    // x from 0 to the full width maps to -1 to 1. In a window 600 high, y 0 goes to 1, the top,
    // and y 600 to -2 + 1 = -1; off-screen the signs swap and y 0 lands on stored row 0.
    glUniform2f(p.scale, 2.0f / static_cast<float>(targetWidth_), sy);
    glUniform2f(p.offset, -1.0f, targetIsWindow_ ? 1.0f : -1.0f);
    glUniform1f(p.ignoreAlpha, state.ignoreTextureAlpha ? 1.0f : 0.0f);
    glUniform1f(p.premultiply, state.premultiply ? 1.0f : 0.0f);
    if (state.taps > 0) {
        const bool byAlpha = state.premultiply || state.src == BlendFactor::SrcAlpha;
        glUniform1f(p.byAlpha, byAlpha ? 1.0f : 0.0f);
        glUniform2f(p.texSize, static_cast<float>(texW), static_cast<float>(texH));
        glUniform4fv(p.tapShift, 1, state.tapShift.data());
        glUniform4fv(p.tapWeight, 1, state.tapWeight.data());
        glUniform2f(p.uRange, state.tapUMin, state.tapUMax);
        glUniform1f(p.tapKnee, state.tapKnee);
        glUniform1f(p.ontoPicture, state.tapsOntoPicture ? 1.0f : 0.0f);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, state.texture ? state.texture : white_);
    // Texel centres fall on pixel centres: nearest reads the same values at a fraction of the cost.
    glBindSampler(0, exact ? nearestSampler_ : 0);
    if (solid) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        // Destination alpha stays opaque so a surface composes solidly and screenshots are opaque.
        const bool summed = state.taps > 0;
        // A batch with taps is added to the target whatever factors it names; byAlpha has told the
        // shader about source alpha.
        glBlendFuncSeparate(summed ? GL_ONE : GlBlendFactor(state.src),
                            summed ? GL_ONE : GlBlendFactor(state.dst), GL_ZERO, GL_ONE);
    }
    glDrawArrays(GL_TRIANGLES, 0, count);
    if (exact) glBindSampler(0, 0);
    ++counters_.drawCalls;
    counters_.vertices += count;
}

// Captures before the swap, because the back buffer's contents are undefined after it. The result
// tells whether capture was filled, not whether the frame was shown; width and height are set
// either way.
bool GlBackend::Present(std::vector<uint8_t>* capture, int& width, int& height) {
    DrawableSize(width, height);
    if (!context_) return false;
    // An undrawn frame is black; its depth is never read again.
    ResolveClear(true, false);
    pendingDepthClear_ = false;
    bool captured = false;
    if (capture && width > 0 && height > 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        const size_t row = static_cast<size_t>(width) * 4;
        capture->resize(row * static_cast<size_t>(height));
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, capture->data());
        // GL rows run bottom-up.
        std::vector<uint8_t> swap(row);
        // Swaps rows from the outside in. With 5 rows, 0 trades with 4 and 1 with 3, while row 2
        // stays put.
        for (int y = 0; y < height / 2; ++y) {
            uint8_t* a = capture->data() + static_cast<size_t>(y) * row;
            uint8_t* b = capture->data() + static_cast<size_t>(height - 1 - y) * row;
            std::memcpy(swap.data(), a, row);
            std::memcpy(a, b, row);
            std::memcpy(b, swap.data(), row);
        }
        for (size_t i = 3; i < capture->size(); i += 4)
            (*capture)[i] = 255;
        captured = true;
    }
    SDL_GL_SwapWindow(window_);
    BindRenderTarget(0, 0, 0);
    return captured;
}

// A target also counts as a texture because of its colour picture: 10 textures and 2 targets give
// 12 and 2. The window's 3-D picture and the white pixel are left out.
BackendCounters GlBackend::Counters() const {
    BackendCounters c = counters_;
    c.liveTextures = static_cast<int>(textures_.size()) + static_cast<int>(targets_.size());
    c.liveRenderTargets = static_cast<int>(targets_.size());
    if (renderer3d_) renderer3d_->AddCounters(c);
    return c;
}

} // namespace engine
