#include "game/GameState.h"

#include "engine/Engine.h"
#include "platform/GamePaths.h"

std::string gameDir;
int32_t gfxDetail;
bool fullScreen;
int32_t resX, resY;
int32_t debugInfo;
int32_t postProcessing;
float screenGamma;
int32_t playerTexSize;
float playerSize;
int32_t mouseSens;
int32_t showIntro;
int32_t showFps;
float volSfx;
float volMusic;
std::string lang;
int32_t logEnabled;
TLevelInfo levelInfo[kMaxLevels];

engine::Engine* Engine;
engine::InputDevice* InputEngine;
engine::Scene* Scene;
engine::TextureFactory* TexFactory;
engine::TextureFactory* LevelTexFactory;
engine::Screen2D* Screen2D;
engine::Text2D* Text2D;
engine::MaterialFactory* MatFactory;
engine::RenderSurface* RenderSurface;
TSoundSystem* SoundSystem;
engine::Landscape* Landscape;
engine::Camera* Camera;
engine::Atmosphere* Atmosphere;
engine::Lights* LightEngine;
engine::Mesh* cursorMesh;
engine::Mesh* headMesh;
engine::Mesh* armsMesh;
engine::Mesh* torsoMesh;
engine::Mesh* legsMesh;
engine::Mesh* skyMesh;

int32_t screenWidth, screenHeight, screenDepth;
int32_t windowCentreX, windowCentreY;
float hudScaleX, hudScaleY;
int32_t objectDetail;
bool reducedDetail;
uint8_t postProcessingCopy;

float frameTime;
float ATE;

int32_t gameState;
int32_t currentLevel;
int32_t freeLevel;
bool freeMode;
bool missionOver;
bool ctfFlagTaken;
std::string levelMusicName;

float start_x, start_y, end_x;
int32_t ctf_mode;
int32_t snowing;
int32_t move_sky;
float water_height;
float min_x, max_x;
int32_t startac;
int32_t night_mode;
int32_t water_enabled;
int32_t tree_tex_no, grass_tex_no, other_tex_no;
float endGroundY;
std::string levelAmbientName;
float aimx, aimy, cursorx, cursory;
int32_t renderedObjects;

TPlayer p;
TCameraRecord c;

std::string GamePath(std::string_view relative) {
    return platform::NativePath(gameDir) + platform::NativePath(relative);
}

std::string ConfinedGamePath(std::string_view relative) {
    return platform::ConfinedPath(gameDir, relative).value_or(std::string());
}

void LogLine(const std::string& line) {
    if (Engine) Engine->AddToLog(line);
}

void ResetGameState() {
    // Settings take their documented defaults; the engine pointers are owned elsewhere and stay.
    gfxDetail = 3;
    fullScreen = false;
    resX = 800;
    resY = 600;
    debugInfo = 0;
    postProcessing = 1;
    screenGamma = 1;
    playerTexSize = 512;
    playerSize = 3.0f;
    mouseSens = 1;
    showIntro = 1;
    showFps = 0;
    volSfx = 1.0f;
    volMusic = 1.0f;
    lang = "pl";
    logEnabled = 0;
    for (auto& info : levelInfo)
        info = TLevelInfo{};

    screenWidth = screenHeight = screenDepth = 0;
    windowCentreX = windowCentreY = 0;
    hudScaleX = hudScaleY = 1;
    objectDetail = 0;
    reducedDetail = false;
    postProcessingCopy = 0;

    frameTime = 0;
    ATE = 0;

    gameState = StateIntro;
    currentLevel = 0;
    freeLevel = 0;
    freeMode = false;
    missionOver = false;
    ctfFlagTaken = false;
    levelMusicName.clear();

    start_x = start_y = end_x = 0;
    ctf_mode = snowing = move_sky = 0;
    water_height = 0;
    min_x = 0;
    max_x = 1024;
    startac = 0;
    night_mode = 0;
    water_enabled = 0;
    tree_tex_no = grass_tex_no = other_tex_no = 1;
    endGroundY = 0;
    levelAmbientName.clear();
    aimx = aimy = cursorx = cursory = 0;
    renderedObjects = 0;
    p = TPlayer{};
    c = TCameraRecord{};
}
