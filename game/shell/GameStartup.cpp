// Start-up and shutdown of the shell.
#include "engine/Color.h"
#include "engine/Engine.h"
#include "engine/InputDevice.h"
#include "engine/RenderSurface.h"
#include "engine/Scene.h"
#include "engine/Screen2D.h"
#include "engine/Text2D.h"
#include "game/GameState.h"
#include "game/core/Random.h"
#include "game/core/Settings.h"
#include "game/medals/Medals.h"
#include "game/messages/Say.h"
#include "game/player/Animation.h"
#include "game/profiles/Profiles.h"
#include "game/profiles/ProfilesLock.h"
#include "game/replay/ReplayPlayback.h"
#include "game/replay/ReplayRecorder.h"
#include "game/replay/ReplayWriter.h"
#include "game/shell/BaseTextureSet.h"
#include "game/shell/Display.h"
#include "game/shell/EngineObjects.h"
#include "game/shell/Game.h"
#include "game/shell/ScreenSize.h"
#include "game/sound/SoundSystem.h"
#include "game/ui/Fonts.h"
#include "game/ui/LoadingScreen.h"
#include "game/ui/menu/MenuKit.h"
#include "game/world/LevelSession.h"
#include "gamedata/DesktopIds.h"
#include "platform/GameFolders.h"
#include "platform/GamePaths.h"
#include "platform/MessageBox.h"

#include <string>

void Game::Start() {
    ResetGameState();
    LogRefusedFiles();
    if (options_.seed) SetFixedSeed(*options_.seed);
    game.invulnerable = options_.godMode;
    game.replay.recordingOff = options_.noRecord;
    Randomize();
    const platform::GameFolders folders = platform::FindGameFolders(options_.gameDir);
    game.gameDir = folders.data;
    game.playerFolders = folders.player;
    ReadSettings();
    ApplyHarnessDisplayOptions();
    CreateEngine();
    if (!StartEngine()) {
        // Running on without a window would leave the player a game he cannot see.
        quitRequested_ = true;
        exitStatus_ = 1;
        return;
    }
    game.engine->AddToLog("game dir = " + game.gameDir);
    if (!folders.portable)
        game.engine->AddToLog("player files = " + game.playerFolders.settings + " " +
                              game.playerFolders.saves + " " + game.playerFolders.log);
    ClearToBlack();
    // The glow follows the post-processing as the detail preset left it (only its low byte counts).
    game.display.glowOn = static_cast<uint8_t>(game.settings.postProcessing) == 1;
    LoadBaseTextures();
    LoadFonts();
    ResolveLoadingImages();
    ResolveMenuImages();
    ClaimProfilesFolder();
    LoadProfiles();
    LoadMedals();
    if (options_.level) {
        game.freeLevel = *options_.level;
        ChangeState(StateStartFreeLevel);
    } else if (options_.campaignProfile) {
        game.currentProfile = *options_.campaignProfile;
        ChangeState(StateStartMission);
    } else if (!options_.watchPath.empty()) {
        game.replay.watch.path = options_.watchPath;
        game.replay.watch.returnTo = StateQuit;
        ChangeState(StateWatchReplay);
    } else {
        ChangeState(game.settings.showIntro == 1 ? StateIntro : StateProfiles);
    }
}

// A benchmark's window size and scale over the settings'. The scale chosen as the game runs reads real frame
// times, so under a fixed frame time (repeatable runs, their screenshots) it holds at 1 unless the command
// line asks for it.
void Game::ApplyHarnessDisplayOptions() {
    Settings& s = game.settings;
    if (options_.width > 0) {
        s.resX = options_.width;
        s.resY = options_.height;
        s.display = DisplayKind::Window;
    }
    if (options_.renderScale) s.renderScale = *options_.renderScale;
    game.display.autoSceneScale = s.renderScale <= 0 && (options_.frameMs <= 0 || options_.renderScale);
    if (s.renderScale <= 0 && !game.display.autoSceneScale) s.renderScale = 1;
}

// Black while the rest loads.
void Game::ClearToBlack() {
    game.engine->Clear();
    game.screen2D->Begin();
    game.screen2D->SetAlphaMode(engine::AlphaMode::Blend);
    const uint32_t black = engine::RGBA(0, 0, 0, 1);
    const DisplayMetrics& d = game.display;
    game.screen2D->DrawFilledBoxGradient(0, 0, static_cast<float>(d.screenWidth),
                                         static_cast<float>(d.screenHeight), black, black, black, black);
    game.screen2D->End();
    game.engine->RenderToScreen();
}

void Game::CreateEngine() {
    CreateEngineObjects(options_.nullVideo ? engine::VideoBackend::Null : engine::VideoBackend::OpenGL,
                        options_.frameMs);
    if (options_.nullVideo) platform::SetMessagesHeadless(true);
    game.levelTables.textureList.clear();
}

// Post-processing reads surfaces of the screen's size; without them it stays off.
void Game::DropPostProcessing() {
    game.engine->AddToLog("Brak obslugi niekwadratowych rendersurfacow - wylaczam postprocessing");
    game.settings.postProcessing = 0;
    game.display.glowOn = false;
}

// The window or screen the settings ask for.
bool Game::OpenDisplay() {
    const Settings& s = game.settings;
    game.engine->SetApplicationId(gamedata::kGameDesktopId);
    switch (s.display) {
    case DisplayKind::Window:
        return game.engine->InitWindowed("Blotvale", s.resX, s.resY);
    case DisplayKind::Exclusive:
        return game.engine->InitFullscreen("Blotvale", s.resX, s.resY, s.gamma);
    case DisplayKind::Desktop:
        break;
    }
    return game.engine->InitDesktopFullscreen("Blotvale", s.resX, s.resY, s.gamma);
}

// A window resized or switched to or from full screen: everything sized by the screen is made again,
// between two frames.
void Game::FollowScreenSize() {
    if (!game.engine->ScreenSizeChanged()) return;
    if (!ApplyScreenSize() && game.settings.postProcessing != 0) DropPostProcessing();
    game.engine->GetWindowCentre(game.display.windowCentreX, game.display.windowCentreY);
}

bool Game::StartEngine() {
    game.engine->ShowWindow();
    game.engine->SetSearchDirectory(game.gameDir);
    if (game.settings.logEnabled == 1)
        game.engine->SetLogging(true);
    else
        game.engine->SetLogging(false);
    // The log is one of the player's files: a run on another game folder keeps its log there.
    const std::string logFile = PlayerFilePath(platform::PlayerFileKind::Log, "debug.log");
    if (game.settings.logEnabled == 1) platform::EnsureDirectory(game.playerFolders.log);
    game.engine->SetDebugFile(logFile);
    game.engine->SetMessageLanguage(LanguageOf(game.settings.lang) == Language::English
                                        ? engine::MessageLanguage::English
                                        : engine::MessageLanguage::Polish);
    FlushEarlyLog();
    game.engine->DisplayFPS(game.settings.showFps == 1);
    game.engine->SetVsync(game.settings.vsync == 1);
    game.engine->SetFrameRateCap(game.settings.maxFps);
    const bool opened = OpenDisplay();
    if (!opened) {
        const std::string size =
            std::to_string(game.settings.resX) + " x " + std::to_string(game.settings.resY);
        game.engine->AddToLog(Say(MessageId::WindowFailedLog, {size}));
        platform::ShowMessage("Blotvale", Say(MessageId::WindowFailedDialog, {size}));
        return false;
    }
    game.engine->GetWindowCentre(game.display.windowCentreX, game.display.windowCentreY);
    // Pads SDL does not know may be described in the game folder, in SDL's own mapping format.
    game.input->StartPads(DataPath("gamecontrollerdb.txt"));
    game.camera.baseZ = 0;
    const bool surfacesFit = ApplyScreenSize();
    game.text2D->CreateFont("f_console", 10, false, false);
    game.sound = new SoundSystem({.gameDir = game.gameDir,
                                  .sfxVolume = game.settings.sfxVolume,
                                  .musicVolume = game.settings.musicVolume,
                                  .log = LogLine,
                                  .language = LanguageOf(game.settings.lang)});
    InitAnimations();
    game.replayWriter = new ReplayWriter();
    const DetailPreset preset = DetailPresetFor(game.settings.gfxDetail);
    if (preset.known) {
        game.settings.postProcessing = preset.postProcessing;
        game.display.objectDetail = preset.objectDetail;
        game.display.reducedDetail = preset.reducedDetail;
    }
    if (!surfacesFit) DropPostProcessing();
    return true;
}

void Game::Shutdown() {
    // A level still running is freed while the engine that made it is there; its run is saved first.
    FinishRecording();
    EndWatch();
    game.session.reset();
    // Every run handed over is on the disk before the program ends.
    delete game.replayWriter;
    game.replayWriter = nullptr;
    UnloadFonts();
    delete game.sound;
    game.sound = nullptr;
    game.levelTables.textureList.clear();
    FreeEngineObjects();
}
