// Start-up and shutdown of the main form.
#include "engine/Engine.h"
#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/MaterialFactory.h"
#include "engine/TextureFactory.h"
#include "engine/InputDevice.h"
#include "engine/MaterialFactory.h"
#include "engine/RenderSurface.h"
#include "engine/Scene.h"
#include "engine/Screen2D.h"
#include "engine/Text2D.h"
#include "engine/TextureFactory.h"
#include "game/player/Animation.h"
#include "game/shell/BaseTextureSet.h"
#include "game/shell/Display.h"
#include "game/shell/EngineObjects.h"
#include "game/world/LevelTables.h"
#include "game/shell/Game.h"
#include "game/ui/UiKit.h"
#include "game/profiles/Profiles.h"
#include "game/shell/Random.h"
#include "game/shell/Settings.h"
#include "game/sound/SoundSystem.h"
#include "game/player/Timers.h"
#include "game/GameState.h"
#include "platform/GamePaths.h"
#include "platform/MessageBox.h"

#include <string>

TMainForm* MainForm = nullptr;

TMainForm::TMainForm(const HarnessOptions& options) : options_(options) {}

TMainForm::~TMainForm() = default;

void TMainForm::FormCreate() {
    MainForm = this;
    ResetGameState();
    ResetStatusTable();
    ResetAnimTable();
    // S1
    if (options_.seed) SetFixedSeed(*options_.seed);
    Randomize();
    // S2
    gameDir = options_.gameDir.empty() ? platform::ExecutableDir() : platform::AbsolutePath(options_.gameDir);
    if (gameDir.back() != '/') gameDir += '/';
    // S3 .. S5
    WczytajUstawienia();
    EngineCreate();
    EngineInit();
    // S6
    Engine->AddToLog("game dir = " + gameDir);
    // S7: black while the rest loads
    Engine->Clear();
    Screen2D->Begin();
    Screen2D->SetAlphaMode(5);
    const uint32_t black = engine::RGBA(0, 0, 0, 1);
    Screen2D->DrawFilledBoxGradient(0, 0, static_cast<float>(screenWidth), static_cast<float>(screenHeight),
                                    black, black, black, black);
    Screen2D->End();
    Engine->RenderToScreen();
    // S8 .. S12
    postProcessingCopy = static_cast<uint8_t>(postProcessing);
    InitPaintColors();
    LoadBaseTex();
    LoadProfiles();
    gameState = showIntro == 1 ? StateIntro : StateProfiles;
    if (options_.level) {
        freeLevel = *options_.level;
        gameState = StateStartFreeLevel;
    }
}

void TMainForm::EngineCreate() {
    CreateEngineObjects(options_.nullVideo ? engine::VideoBackend::Null : engine::VideoBackend::OpenGL, options_.frameMs);
    if (options_.nullVideo) platform::SetMessagesHeadless(true);
    levelTextureList.clear();
}

void TMainForm::EngineInit() {
    // E1 .. E8
    Engine->ShowWindow();
    Engine->SetSearchDirectory(gameDir);
    if (logEnabled == 1)
        Engine->SetLogging(true, true, false);
    else
        Engine->SetLogging(false, false, false);
    // The log lies beside the executable; a run on another data folder keeps its log there.
    Engine->SetDebugFile((options_.gameDir.empty() ? platform::ExecutableDir() : gameDir) + "debug.log");
    Engine->DisplayFPS(showFps == 1);
    // E9
    if (fullScreen) {
        Engine->InitFullscreen(resX, resY, 32, true, true, 0, screenGamma, "Blotvale");
    } else {
        Engine->InitWindowed("Blotvale", resX, resY);
        Engine->GetWindowCentre(windowCentreX, windowCentreY);
    }
    // E10 .. E11
    Engine->GetVideoMode(screenWidth, screenHeight, screenDepth);
    // E12 .. E14
    c.basez = 0;
    const ScreenRatio ratio = ChooseScreenRatio(screenWidth, screenHeight);
    c.fov = ratio.fov;
    if (ratio.logLine) Engine->AddToLog(ratio.logLine);
    Engine->AddToLog("_xs :" + std::to_string(screenWidth));
    Engine->AddToLog("_ys :" + std::to_string(screenHeight));
    hudScaleX = 1280.0f / static_cast<float>(screenWidth > 0 ? screenWidth : 1);
    hudScaleY = 1024.0f / static_cast<float>(screenHeight > 0 ? screenHeight : 1);
    // E15 .. E16
    RenderSurface = Scene->CreateRenderSurface(screenWidth, screenHeight, true);
    Engine->AddToLog("_RSx :" + std::to_string(RenderSurface->GetWidth()));
    Engine->AddToLog("_RSy :" + std::to_string(RenderSurface->GetHeight()));
    // E17 .. E20
    Text2D->CreateFont("f_console", "dupa", 10, false, false, false, true);
    SoundSystem = new TSoundSystem();
    InitAnimations();
    // E21
    const DetailPreset preset = DetailPresetFor(gfxDetail);
    if (preset.known) {
        postProcessing = preset.postProcessing;
        objectDetail = preset.objectDetail;
        reducedDetail = preset.reducedDetail;
    }
    // E22 .. E23
    if (RenderSurface->GetWidth() == screenWidth && RenderSurface->GetHeight() == screenHeight) return;
    Engine->AddToLog("Brak obslugi niekwadratowych rendersurfacow - wylaczam postprocessing");
    postProcessing = 0;
}

void TMainForm::FormDestroy() {
    delete SoundSystem;
    SoundSystem = nullptr;
    levelTextureList.clear();
    FreeEngineObjects();
    MainForm = nullptr;
}
