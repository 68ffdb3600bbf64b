#pragma once
// The engine object: display, frame start and present, time and the log.
#include <cstdint>
#include <string>

#include "engine/EngineMessages.h"

namespace engine {

enum class VideoBackend { OpenGL, Null };

class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Harness: choose the back end and a fixed frame time before the display opens.
    void SetVideoBackend(VideoBackend backend);
    VideoBackend GetVideoBackend() const;
    // ms > 0: every frame lasts exactly ms of engine time (GetTick and GetTimeElapsed); 0: the real clock.
    void SetFixedFrameTime(float ms);

    // Relative paths given to the engine are taken from this folder.
    void SetSearchDirectory(const std::string& dir);

    // Log: enabled, and appended to an existing file instead of starting anew.
    void SetLogging(bool enabled, bool append = false);
    // The language of the engine's own log lines (Polish until told otherwise).
    void SetMessageLanguage(MessageLanguage language);
    void SetDebugFile(const std::string& path);
    void AddToLog(const std::string& line);
    void DisplayFPS(bool on);

    // Before a display opens: wait for the display's refresh when presenting (adaptively where the driver
    // can, so a late frame is not held for a whole refresh).
    void SetVsync(bool on);
    // Before a display opens: the name the desktop knows the program by (its desktop entry's and icon's),
    // given to the window as its class so the two are matched; empty leaves the window system's default.
    void SetApplicationId(const std::string& id);
    // At most fps frames a second, the rest of each frame's share slept away; 0: no cap.
    void SetFrameRateCap(int fps);
    // Opens a centred, resizable window with the given client size (our stand-in for the host form).
    bool InitWindowed(const std::string& title, int width, int height);
    // The screen switched to width x height, at the given gamma.
    bool InitFullscreen(const std::string& title, int width, int height, float gamma);
    // Full screen at the desktop's own size, without a mode switch; width x height is the window that
    // leaving full screen returns to.
    bool InitDesktopFullscreen(const std::string& title, int width, int height, float gamma);
    // True once after the drawable's size changed (a resized window, a switch to or from full screen):
    // everything made at the screen's size should be made again, and GetVideoMode gives the new size.
    bool ScreenSizeChanged();
    void GetVideoMode(int& width, int& height, int& depth) const;
    // Screen position of the window's centre (windowed mode).
    void GetWindowCentre(int& x, int& y) const;

    void Clear();
    void RenderToScreen();
    // Off: the calls of the frames that follow are taken but nothing is drawn or presented, and those
    // frames take no time on the engine's clock (a program runs frames for their logic only, faster than
    // they could be shown). On again from the next call.
    void SetDrawing(bool on);
    // Saves the last presented frame as a PNG; false when there is nothing to save (only a frame presented
    // after RequestScreenshot is kept; the null back end keeps none).
    bool SaveScreenshot(const std::string& pngPath);
    // The next RenderToScreen reads its frame back and writes it to pngPath (a failure is logged).
    void RequestScreenshot(const std::string& pngPath);

    // The next RenderToScreen also keeps its picture; KeptFrame is then a texture index of it for
    // Screen2D (drawn at the window's size it shows the frame as it was), until the next frame is kept.
    // KeptFrame is 0 until a frame has been kept, and when the back end keeps no pictures.
    void KeepNextFrame();
    int KeptFrame() const;

    // Milliseconds since the engine started (engine time).
    double GetTick() const;
    // Duration of the last frame in milliseconds.
    float GetTimeElapsed() const;
    // Real milliseconds the last frame took, its frame cap sleep left out; real under a fixed frame time too.
    float GetFrameWorkMs() const;

    // Processes pending window events: keyboard and mouse go to the input engine; a close request
    // is reported once through CloseRequested() and otherwise ignored. Alt+Enter switches between a
    // window and full screen at the desktop's size here, and never reaches the input.
    void DoEvents();
    bool CloseRequested();
    void ShowWindow();
};

} // namespace engine
