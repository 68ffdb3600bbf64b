#pragma once
// Shared game state: the one visible place for what the game's units share. `game` is the only instance;
// ResetGameState() puts all of it back to its start-of-run values, for the game and the tests alike.
// Everything that lives as long as a level is owned by the level session (world/LevelSession.h), but for
// the level values below that say why they stay here; what goes on from one level into the next on
// purpose is in CarriedOver.
#include "engine/BitmapParts.h"
#include "game/core/SceneScaleRule.h"
#include "game/core/Settings.h"
#include "game/medals/Medals.h"
#include "game/player/Animation.h"
#include "game/player/Bindings.h"
#include "game/player/SoldierBody.h"
#include "game/player/SoldierIntent.h"
#include "game/player/Timers.h"
#include "game/profiles/Profiles.h"
#include "game/replay/ReplayState.h"
#include "game/world/LevelTables.h"
#include "platform/GamePaths.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
class InputDevice;
class MaterialFactory;
class RenderSurface;
class Scene;
class Screen2D;
class Text2D;
class TextureFactory;
} // namespace engine
class SoundSystem;
class ReplayWriter;
class LevelSession;
struct FrontEndState; // ui/menu/FrontEndState.h

// Game states; the values are fixed (the trace and the tests read them).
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
    StateControls = 18,
    StateWatchReplay = 19, // loads the replay asked for and starts its level
    StateQuit = 66,
};

// "StateMainMenu" for StateMainMenu, ...; "unknown" for a value that is no state. The names come from the
// shell's state table (shell/StateTable.cpp), which lists every state once.
const char* GameStateName(int32_t state);

// The last change of the game state: from which state to which, in which frame (-1: none yet).
struct StateChange {
    int32_t from = StateIntro;
    int32_t to = StateIntro;
    long frame = -1;
};

// The one way the game state changes: records the change (GameState::stateChange) and, with the log on,
// writes it to the log. Setting the state it already has changes nothing.
void ChangeState(int32_t next);

constexpr int kMaxLevels = 101; // catalogue entries 0..100

// A level's place on the campaign map and its picture (lvl\global.zqi).
struct LevelCatalogueEntry {
    float x = 0;
    float y = 0;
    std::string pic;
};

// The player: his soldier body and what only the player has. Values are those after a level load unless
// noted.
struct Player : SoldierBody {
    float angle = 0;    // aim in degrees, limited to what the arms can show
    float rawAngle = 0; // aim before that limit
    int32_t oldDir = 0;
    float slowMotion = 1; // 1 normal speed; up to 8 in bullet time and while dying
    bool hit = false;     // a ball or a bot touched him this frame
    bool bulletTime = false;
    bool godMode = false;     // invulnerable
    bool blinkDimmed = false; // the invulnerability blink is in its dimmed phase
    bool dead = false;
    int32_t life = 0;
    int32_t lives = 0;
    float bulletTimeEnergy = 0;
    int32_t clips = 0;
    int32_t ammo = 0;
    bool rapidFire = false, shield = false, tripleShot = false, botsFrozen = false; // power-ups 4..7
    SoldierIntent intent;   // what the controls asked of him this frame
    bool pauseHeld = false; // the pause control read as held in the last played frame
};

// The player as a level load starts him: anew, but for what goes on from the level before. His hit points
// go on into the next campaign level (the profile's difficulty may set them again; his lives come from the
// profile); invulnerability, its blink and the death flag go with his timers, which run on across a load;
// whether he stands in a house holds until the first frame's drawing looks again.
Player CarriedIntoNextLevel(const Player& leaving);

struct CameraRecord {
    float x = 0, y = 0, z = 0;
    float targetX = 0, targetY = 0; // where the camera moves this frame
    float lagX = 0, lagY = 0;       // its distance from there before this frame's step
    float fov = 40;
    float baseZ = 0;
};

// The aim cursor: its offset from the player (x) and the camera height (y), and its world position.
struct AimCursor {
    float offsetX = 0, offsetY = 0;
    float x = 0, y = 0;
    // From a press of an aim key until the mouse or the right stick moves the aim.
    bool steeredByKeys = false;
};

// The mouse as the frame read it; in a level x and y hold the movement since the last read.
struct MouseState {
    int32_t x = 0, y = 0, wheel = 0;
    bool button1 = false, button2 = false, button3 = false;
    // Set by a menu that acted on a left click, so that click does not also fire.
    bool clickLatch = false;
};

struct DisplayMetrics {
    int32_t screenWidth = 0, screenHeight = 0, screenDepth = 0;
    int32_t windowCentreX = 0, windowCentreY = 0;
    // Reference pixels (a 1280 x 1024 screen) per screen pixel, the same across and down: the reference
    // screen's shape is laid on the screen as large as it fits, so nothing is stretched.
    float layoutScale = 1;
    int32_t objectDetail = 0;    // objects above this detail are not drawn
    bool reducedDetail = false;  // textures at half size
    bool glowOn = false;         // the glow pass: post-processing on, bullet time off
    float sceneScale = 1;        // the 3-D world's share of the screen (SceneScale)
    bool autoSceneScale = false; // chosen as the game runs (render_scale=auto, real frame times)
    SceneScaleRule sceneScaleRule;
    long lastLevelFrame = -1; // the frame that last drew a level
};

// The screen flash after a hit (drawn over the level).
struct HitFlash {
    float time = 0, intensity = 0, length = 0;
};

// A sideways or a head collision happened in this frame's pass (debug lines, the trace).
struct CollisionFlags {
    bool sideways = false;
    bool head = false;
};

struct LoadingPicture {
    bool secondDisc = false;           // the two disc images alternate per picture
    double lastTick = -1000;           // engine time of the last picture drawn
    int background = 0, discs[2] = {}; // texture indexes, resolved once the base set is loaded
};

// The five text images' part sets (ui/Fonts), in the order of gamedata::kTextPartsFiles.
struct TextImageSets {
    static constexpr int kSets = 5;
    engine::BitmapParts parts[kSets];
    bool loaded[kSets] = {};
    std::set<std::string> missingLogged; // "file:part" names already logged
};

// A pop-up's fade (ui/Popups).
struct PopupFade {
    static constexpr int kHidden = 0, kFadingIn = 1, kShown = 2, kFadingOut = -1;
    int32_t state = kHidden;
    float alpha = 0; // also the image's zoom
};
constexpr int kPopupSlots = 100;

// What goes on from one level into the next on purpose (the player's own part: CarriedIntoNextLevel). A
// level load leaves these alone; only ResetGameState starts them anew.
struct CarriedOver {
    // A hint slot shown when a level is left shows at once, without fading in again, when the next level
    // defines that slot too.
    PopupFade popupFades[kPopupSlots + 1]; // 1..100
    // The tutorial's countdown was started on this visit to its band. The tutorial starts the player left
    // of the band, where the first frame disarms it.
    bool tutorialCountdownArmed = false;
};

// The HUD's clocks (both reset by loading a level) and what its debug console remembers.
struct HudState {
    float introTimer = 0;        // level start: 1 unit = 2 s of game time; runs to 5, to 9 after the flag
    float endMissionTime = 0;    // the end-of-mission overlay: 0.03 a millisecond of real time
    long long trianglesSeen = 0; // the engine's triangle total at the last console
};

struct RandomState {
    std::mt19937 generator{1}; // play
    std::mt19937 effects{2};   // cosmetic effects
    std::optional<uint32_t> fixedSeed;
};

// Made at start-up and freed at shutdown by the shell; ResetGameState leaves them as they are.
struct RunObjects {
    engine::Engine* engine = nullptr;
    engine::InputDevice* input = nullptr;
    engine::Scene* scene = nullptr;
    engine::TextureFactory* textures = nullptr;      // the base set, loaded once
    engine::TextureFactory* levelTextures = nullptr; // the running level's set
    engine::Screen2D* screen2D = nullptr;
    engine::Text2D* text2D = nullptr;
    engine::MaterialFactory* materials = nullptr;
    engine::RenderSurface* renderSurface = nullptr;
    engine::RenderSurface* glowSurface = nullptr; // the world's lower band with its glow, at the world's size
    engine::RenderSurface* menuBackdrop = nullptr; // the menus' still backdrop, drawn once (MenuBackdrop)
    SoundSystem* sound = nullptr;
    ReplayWriter* replayWriter = nullptr; // saves finished runs on its own thread
};

struct GameState : RunObjects {
    GameState();
    ~GameState();
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    std::string gameDir;                   // the shipped data's folder with a trailing '/'
    platform::PlayerFolders playerFolders; // where the player's own files lie
    Settings settings;
    std::vector<std::string> earlyLog; // lines said before the engine's log was open (reading the settings)
    LevelCatalogueEntry levelCatalogue[kMaxLevels];
    DisplayMetrics display;

    float frameTime = 0; // ms, smoothed real time
    float stepMs = 0;    // ms of game time this frame (frameTime slowed by bullet time)
    long frame = 0;      // the frame the shell runs, numbered as the trace numbers it
    StateChange stateChange;

    int32_t state = StateIntro;
    int32_t currentLevel = 0;
    int32_t freeLevel = 0;
    bool freeMode = false;
    // Level values that a level load resets but that stay here, with the player, the camera, the aim and
    // the HUD's clocks: the trace writes them every frame, in the menus too as the last level left them,
    // and the tests drive the player without a session.
    bool missionOver = false;
    bool ctfFlagTaken = false;
    bool invulnerable = false; // the harness's --god-mode: nothing hurts the player

    // Read and checked before the session is made, so a bad level leaves nothing behind; the texture list
    // and the kinds live as long as the level's textures, which a restart of the level keeps.
    LevelTables levelTables;
    std::unique_ptr<LevelSession> session; // the running level's objects and values; null outside a level
    int32_t renderedObjects = 0;           // level objects drawn this frame

    Player player;
    BindingTable bindings = DefaultBindings();
    CameraRecord camera; // fov and baseZ are the display's, the rest is reset by a level load
    AimCursor aim;
    MouseState mouse;
    CollisionFlags collision; // this frame's
    HitFlash flash;           // a level load leaves it: a flash still fading goes on in the next level
    HudState hud;
    CarriedOver carriedOver;
    TextImageSets textImages;
    AnimationSet animations[kAnimCharacters];
    Timer timers[kTimerCharacters][kTimerSlots];

    Profile profiles[kProfileCount];
    int32_t currentProfile = 0;
    ProfilesAccess profilesAccess = ProfilesAccess::Unclaimed;
    bool saveFailureTold = false; // told once that progress cannot be saved, until a save works again
    MedalBook medals;             // every profile's best ever, as the medals file holds them
    RunStats runStats;            // the level played now, reset by a level load
    MedalAward medalAward;        // what the last won run earned

    LoadingPicture loading;
    std::unique_ptr<FrontEndState> menu; // the menu screens' shared state; always there
    RandomState random;
    ReplayState replay;
};

extern GameState game;

void ResetGameState();

// The running level's info.zqi (LevelSession::info); outside a level the values a level without an
// info.zqi has.
const LevelInfo& CurrentLevelInfo();
// The running level's music (LevelSession::music); empty outside a level.
const std::string& CurrentLevelMusic();

// A shipped data file (levels, pictures, sounds, fonts; read only): gameDir as it stands + a relative game
// path written with backslashes, mapped to the host's separator.
std::string DataPath(std::string_view relative);
// The same, or empty when the relative part would leave the game folder (names read from data files).
std::string ConfinedDataPath(std::string_view relative);
// One of the player's own files (settings, profiles, the log) in its folder (playerFolders); empty when
// the name could leave it.
std::string PlayerFilePath(platform::PlayerFileKind kind, std::string_view relative);
// Writes a line to the engine's log; before the engine exists the line waits in earlyLog.
void LogLine(const std::string& line);
// Writes the waiting lines once the log has its file.
void FlushEarlyLog();
