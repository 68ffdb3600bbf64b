// Watching a replay: its level loaded as the run started, then played by the run's own frames at the
// speed the player picks, with a still picture while paused and at the end.
#include "engine/Color.h"
#include "engine/Engine.h"
#include "engine/InputDevice.h"
#include "engine/Screen2D.h"
#include "game/GameState.h"
#include "game/replay/ReplayPlayback.h"
#include "game/replay/ReplayRecorder.h"
#include "game/replay/ReplayWriter.h"
#include "game/replay/WatchControls.h"
#include "game/shell/Game.h"
#include "game/ui/UiKit.h"
#include "game/ui/WatchBar.h"
#include "game/ui/menu/MenuKit.h"

namespace {

// The level selection shows why for a few seconds.
constexpr double kNoticeMs = 6000;

void TellWatchRefused(const std::string& message) {
    LogLine(message);
    game.replay.notice = message;
    game.replay.noticeUntil = game.engine->GetTick() + kNoticeMs;
}

} // namespace

void Game::StartWatching() {
    // The run just played may still be on its way to the disk.
    if (game.replayWriter) game.replayWriter->WaitUntilDone();
    LogReplaySaves();
    WatchState& w = game.replay.watch;
    std::string message;
    if (!LoadWatchedReplay(message)) {
        TellWatchRefused(message);
        // A watch asked for on the command line has nothing to go back to.
        if (w.returnTo == StateQuit) exitStatus_ = 1;
        ChangeState(w.returnTo);
        return;
    }
    BeginWatch();
    w.playedMs = w.wholeMs = 0;
    for (const ReplayFrame& f : w.replay.frames)
        w.wholeMs += f.frameMs;
    w.heldClick = w.heldPause = w.heldLeave = w.heldFaster = w.heldSlower = true;
    w.heldSpeed = -1;
    StartLevel(w.replay.start.level, true);
    if (game.state != StatePlaying) EndWatch();
}

void Game::WatchFrame() {
    WatchState& w = game.replay.watch;
    ReadMenuPointer();
    WatchCommand command = WatchCommandOf(ReadWatchControls(), w);
    const bool click = game.mouse.button1 && !w.heldClick;
    w.heldClick = game.mouse.button1;
    if (command == WatchCommand::None && click) {
        const WatchBarLayout bar =
            LayoutWatchBar(static_cast<float>(game.display.screenWidth),
                           static_cast<float>(game.display.screenHeight), game.display.layoutScale);
        command = WatchButtonAt(bar, static_cast<float>(game.mouse.x), static_cast<float>(game.mouse.y));
    }
    game.input->ClearKeyBuffer();
    game.input->ClearPadBuffer();
    if (ApplyWatchCommand(command, w)) {
        StopWatching();
        return;
    }
    if (w.paused || w.ended)
        DrawStillWatch();
    else
        StepWatchedFrames();
}

void Game::StepWatchedFrames() {
    WatchState& w = game.replay.watch;
    const int last = static_cast<int>(w.replay.frames.size()) - 1;
    for (int step = 0; step < w.speed && !w.ended; ++step) {
        // Only the last frame of a step is drawn: the others run for their play alone.
        const bool shown = step == w.speed - 1 || w.next == last;
        game.engine->SetDrawing(shown);
        TakeReplayFrame();
        if (shown && (w.pauseAsked || w.next == last)) game.engine->KeepNextFrame();
        PlayLevelFrame();
        w.playedMs += game.frameTime;
        ++w.next;
        // A run that ended in a death ends the watch there: the level stays to be looked at.
        if (game.state != StatePlaying) ChangeState(StatePlaying);
        w.ended = w.next > last;
    }
    game.engine->SetDrawing(true);
    if (w.pauseAsked) {
        w.pauseAsked = false;
        w.paused = true;
    }
}

void Game::DrawStillWatch() {
    const float W = static_cast<float>(game.display.screenWidth),
                H = static_cast<float>(game.display.screenHeight);
    game.engine->Clear();
    game.screen2D->Begin();
    const int still = game.engine->KeptFrame();
    if (still != 0) DrawImage(still, engine::RGBA(1, 1, 1, 1), W / 2, H / 2, W, H);
    game.screen2D->End();
    DrawWatchBar();
    game.engine->RenderToScreen();
}

void Game::StopWatching() {
    const int32_t next = game.replay.watch.returnTo;
    LeaveLevel();
    EndWatch();
    ChangeState(next);
}
