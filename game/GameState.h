#pragma once
// Shared game state: the one visible place for the globals every unit reads. ResetGameState() puts
// all of it back to its start-of-run values (tests use it).
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}
namespace engine {
class InputDevice;
}
namespace engine {
class TextureFactory;
}
namespace engine {
class Screen2D;
}
namespace engine {
class Text2D;
}
namespace engine {
class Scene;
}
namespace engine {
class MaterialFactory;
}
namespace engine {
class RenderSurface;
}
class TSoundSystem;
namespace engine {
class Landscape;
}
namespace engine {
class Camera;
}
namespace engine {
class Atmosphere;
}
namespace engine {
class Lights;
}
namespace engine {
class Mesh;
}

// Game states; the values are fixed.
enum : int32_t {
    StateIntro = -1,
    StateMainMenu = 0,
    StateStartMission = 1,
    StatePlaying = 2,
    StateProfiles = 3,
    StateLeaveLevel = 4,
    StatePauseMenu = 5,
    StateMissionComplete = 6,
    StateCredits = 7,
    StateCharacter = 10,
    StateMissionBriefing = 11,
    StateLevelSelect = 12,
    StateStartFreeLevel = 13,
    StateRestartFreeLevel = 14,
    StateMissionFailed = 15,
    StateGameOver = 16,
    StateGameEnd = 17,
    StateQuit = 66,
};

constexpr int kMaxLevels = 101; // catalogue entries 0..100

struct TLevelInfo {
    float x = 0;
    float y = 0;
    std::string pic;
};

// The player record; values are those after a level load unless noted.
struct TPlayer {
    float oldx = 0, oldy = 0;
    float x = 0, y = 0, z = 24.8f;
    float speed = 0;
    float aboveground = 0;
    float boxfloor = 0;
    float vspeed = -1;
    float poziom_0 = 0;
    float jumpmaxy = 100;
    float angle = 0;
    float rawangle = 0;
    float landlevel = 0;
    int32_t dir = 0;
    int32_t olddir = 0;
    float slowmo = 1;
    bool duck = false;
    bool hit = false;
    bool bullettime = false;
    bool godmode = false;
    bool dead = false;
    bool inbuilding = false;
    int32_t surface = 0;
    float feet = 0;
    float top = 1.35f;
    int32_t life = 0;
    int32_t lives = 0;
    float btenergy = 0;
    int32_t clips = 0;
    int32_t ammo = 0;
    bool step1 = false, step2 = false;
    bool powerup4 = false, powerup5 = false, powerup6 = false, powerup7 = false;
    bool keyup = false, keydown = false, keyleft = false, keyright = false;
};

struct TCameraRecord {
    float x = 0, y = 0, z = 0;
    float tx = 0, ty = 0; // where the camera moves this frame
    float dx = 0, dy = 0; // its lag before this frame's step
    float fov = 40;
    float basez = 0;
};

// --- settings (config.ini) ---
extern std::string gameDir; // game folder with a trailing '/'
extern int32_t gfxDetail;
extern bool fullScreen;
extern int32_t resX, resY;
extern int32_t debugInfo;
extern int32_t postProcessing;
extern float screenGamma; // setup/gamma (the C library owns the name gamma)
extern int32_t playerTexSize;
extern float playerSize;
extern int32_t mouseSens;
extern int32_t showIntro;
extern int32_t showFps;
extern float volSfx;
extern float volMusic;
extern std::string lang;
extern int32_t logEnabled;
extern TLevelInfo levelInfo[kMaxLevels];

// --- engine objects (owned by the main form) ---
extern engine::Engine* Engine;
extern engine::InputDevice* InputEngine;
extern engine::Scene* Scene;
extern engine::TextureFactory* TexFactory;
extern engine::TextureFactory* LevelTexFactory;
extern engine::Screen2D* Screen2D;
extern engine::Text2D* Text2D;
extern engine::MaterialFactory* MatFactory;
extern engine::RenderSurface* RenderSurface;
extern TSoundSystem* SoundSystem;
// Per level (LoadLevel .. UnLoadLevel).
extern engine::Landscape* Landscape;
extern engine::Camera* Camera;
extern engine::Atmosphere* Atmosphere;
extern engine::Lights* LightEngine;
// The aim cursor (never drawn in 3-D: the HUD reads its position), the soldier's four body parts, the sky.
extern engine::Mesh* cursorMesh;
extern engine::Mesh* headMesh;
extern engine::Mesh* armsMesh;
extern engine::Mesh* torsoMesh;
extern engine::Mesh* legsMesh;
extern engine::Mesh* skyMesh;

// --- display metrics ---
extern int32_t screenWidth, screenHeight, screenDepth;
extern int32_t windowCentreX, windowCentreY;
extern float hudScaleX, hudScaleY;
extern int32_t objectDetail;
extern bool reducedDetail;
extern uint8_t postProcessingCopy;

// --- frame timing ---
extern float frameTime; // ms, smoothed real time
extern float ATE;       // ms of game time this frame

// --- game state and level-run flags ---
extern int32_t gameState;
extern int32_t currentLevel;
extern int32_t freeLevel;
extern bool freeMode;
extern bool missionOver;
extern bool ctfFlagTaken;
extern std::string levelMusicName; // the current level's music; empty outside a level

// Level globals named after their info.zqi keys; the level loader fills them.
extern float start_x, start_y, end_x;
extern int32_t ctf_mode;
extern int32_t snowing;
extern int32_t move_sky;
extern float water_height;
extern float min_x, max_x;
extern int32_t startac;
extern int32_t night_mode;
extern int32_t water_enabled;
extern int32_t tree_tex_no, grass_tex_no, other_tex_no;
extern float endGroundY;             // terrain height under the end marker
extern std::string levelAmbientName; // the level's ambient loop
// The aim cursor: its offset from the player and the camera height, and its world position.
extern float aimx, aimy, cursorx, cursory;
extern int32_t renderedObjects; // level objects drawn this frame

extern TPlayer p;
extern TCameraRecord c;

// gameDir + a relative game path written with backslashes, mapped to the host's separator.
std::string GamePath(std::string_view relative);
// The same, or empty when the relative part would leave the game folder (names read from data files).
std::string ConfinedGamePath(std::string_view relative);
// Writes a line to the engine's log when the engine exists.
void LogLine(const std::string& line);

void ResetGameState();
