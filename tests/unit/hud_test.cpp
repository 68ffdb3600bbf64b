// The HUD's pieces over the null engine with a back end that keeps what is drawn: text images, pop-ups,
// the end-of-mission overlay and the status panels.
#include "NullGame.h"
#include "engine/Screen2D.h"
#include "engine/TextureFactory.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/core/EngineContext.h"
#include "engine_test_support.h"
#include "game/messages/Say.h"
#include "game/sound/SoundSystem.h"
#include "game/ui/EndMission.h"
#include "game/ui/Fonts.h"
#include "game/ui/GlowBand.h"
#include "game/ui/Overlay.h"
#include "game/ui/Popups.h"
#include "game/ui/hud/StatusPanels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;

class HudTest : public ::testing::Test {
  protected:
    void SetUp() override {
        recorder_ = enginetest::InstallTestBackend<enginetest::RecordingBackend>(800, 600);
        game.engine->SetLogging(true);
        game.engine->SetDebugFile(engine_.dir.File("debug.log").string());
        SoundSettings silent;
        silent.libraryName = "libblotvale-no-openal.so";
        sound_ = std::make_unique<SoundSystem>(silent);
        game.sound = sound_.get();
        game.stepMs = game.frameTime = 16;
    }
    void TearDown() override { game.sound = nullptr; }

    // Every vertex drawn since the last call.
    std::vector<engine::Vertex2D> Drawn() {
        std::vector<engine::Vertex2D> all;
        for (const auto& batch : recorder_->batches)
            all.insert(all.end(), batch.vertices.begin(), batch.vertices.end());
        recorder_->batches.clear();
        return all;
    }
    std::string Log() const {
        std::ifstream in(engine_.dir.File("debug.log"));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static size_t Count(const std::string& text, const std::string& what) {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    }
    void WriteImage(const std::string& relative, uint32_t width, uint32_t height) {
        enginetest::DdsLayout layout;
        layout.width = width;
        layout.height = height;
        const std::vector<uint8_t> dds =
            enginetest::MakeDds(layout, enginetest::Argb32(std::vector<uint32_t>(width * height, kWhite)));
        engine_.dir.Write(relative, std::string(dds.begin(), dds.end()));
    }

    NullGame engine_;
    enginetest::RecordingBackend* recorder_ = nullptr;
    std::unique_ptr<SoundSystem> sound_;
};

struct Box {
    float left, top, right, bottom;
};
Box Bounds(const std::vector<engine::Vertex2D>& v) {
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (const auto& p : v)
        b = {std::min(b.left, p.x), std::min(b.top, p.y), std::max(b.right, p.x), std::max(b.bottom, p.y)};
    return b;
}

TEST_F(HudTest, TextPartsArePlacedAsCellsAndWhatIsMissingIsLoggedOnce) {
    game.settings.lang = "eng";
    engine_.dir.Write("gfx/text/text1.xml", R"(<parts><part name="m1" x="0" y="0" w="512" h="32"/></parts>)");
    WriteImage("gfx/text/text1_eng.dds", 512, 32);
    WriteImage("gfx/text/text1_pl.dds", 4, 4); // the other language's image is not the one loaded
    engine_.dir.Write("gfx/text/m0_info.xml", "<parts><part name=");
    LoadFonts();
    EXPECT_TRUE(engine::TextureLoaded(engine::FindTexture("menutext1")));

    const struct {
        float scale, left, top, right, bottom;
    } cases[] = {
        {1, 384, 496, 896, 528}, // a whole cell centred on the point
        {1.05f, 640 - 269, 512 - 17, 640 - 269 + 537.6f, 512 - 17 + 33.6f}, // offsets rounded: 268.8, 16.8
    };
    for (const auto& k : cases) {
        game.screen2D->Begin();
        DrawTextPart("m1", kWhite, TextSet::MenuText1, 640, 512, k.scale);
        game.screen2D->End();
        const Box b = Bounds(Drawn());
        EXPECT_NEAR(b.left, k.left, 0.01f) << k.scale;
        EXPECT_NEAR(b.top, k.top, 0.01f) << k.scale;
        EXPECT_NEAR(b.right, k.right, 0.01f) << k.scale;
        EXPECT_NEAR(b.bottom, k.bottom, 0.01f) << k.scale;
    }

    // An unknown part, a damaged and a missing description: nothing drawn, each named in the log once.
    game.screen2D->Begin();
    for (int frame = 0; frame < 3; ++frame) {
        DrawTextPart("m9", kWhite, TextSet::MenuText1, 640, 512, 1);
        DrawTextPart("l1", kWhite, TextSet::Info0, 640, 512, 1);
        DrawTextPart("pm1", kWhite, TextSet::MenuText2, 640, 512, 1);
        DrawFontText("120", TextSet::ScoreFont, 10, 10, 1);
    }
    game.screen2D->End();
    EXPECT_TRUE(Drawn().empty());
    const std::string log = Log();
    EXPECT_EQ(Count(log, Say(MessageId::TextPartMissing, {"m9", "gfx/text/text1.xml"})), 1u) << log;
    EXPECT_EQ(Count(log, "gfx/text/m0_info.xml"), 1u) << log;
    EXPECT_EQ(Count(log, "gfx/text/text2.xml"), 1u) << log;
    UnloadFonts();
    EXPECT_EQ(engine::FindTexture("menutext1"), 0);
}

TEST_F(HudTest, PopupSlotsComeFromTheLevelsListAndOnlyPlainNamesLoad) {
    engine_.dir.Write("lvl/level3/popup.zqi", "[1]\nx_l=10\nx_r=20\ntex=hint\n"
                                              "[5]\nx_l=30\nx_r=40\ntex=../../profiles/data\n"
                                              "[9]\nx_l=50\nx_r=60\ntex=/etc/passwd\n");
    WriteImage("gfx/tut/hint_pl.dds", 8, 8);
    {
        Popups popups(LevelFolder{3});
        EXPECT_EQ(popups.Count(), 3);
        EXPECT_TRUE(engine::TextureLoaded(engine::FindTexture("hint")));
        EXPECT_EQ(engine::FindTexture("../../profiles/data"), 0);
        EXPECT_EQ(engine::FindTexture("/etc/passwd"), 0);
    }
    EXPECT_EQ(engine::FindTexture("hint"), 0); // freed with the level
    const std::string log = Log();
    EXPECT_NE(log.find(Say(MessageId::HintNameRefused, {"5", "../../profiles/data"})), std::string::npos)
        << log;
    EXPECT_NE(log.find(Say(MessageId::HintNameRefused, {"9", "/etc/passwd"})), std::string::npos) << log;
    EXPECT_EQ(Popups(LevelFolder{4}).Count(), 0); // no list: no pop-ups

    const struct {
        const char* name;
        bool plain;
    } names[] = {{"tut_move", true}, {"a..b", true}, {"..", false},   {".", false},
                 {"", false},        {"a/b", false}, {"a\\b", false}, {"c:x", false}};
    for (const auto& k : names)
        EXPECT_EQ(IsPlainFileName(k.name), k.plain) << k.name;
}

TEST_F(HudTest, PopupsFadeInAndOutByGameTimeAndKeepTheirFadeAcrossLevels) {
    engine_.dir.Write("lvl/level1/popup.zqi",
                      "[1]\nx_l=10\nx_r=20\ntex=hint\n[2]\nx_l=30\nx_r=30\ntex=none\n");
    WriteImage("gfx/tut/hint_pl.dds", 8, 8);
    auto popups = std::make_unique<Popups>(LevelFolder{1});
    const PopupFade& fade = game.carriedOver.popupFades[1];
    const PopupFade& never = game.carriedOver.popupFades[2];
    std::vector<float> alphas;
    for (int frame = 0; frame < 8; ++frame) {
        popups->Update(15);
        alphas.push_back(fade.alpha);
    }
    // 0.01 a millisecond of game time: 100 ms to full, then shown.
    EXPECT_NEAR(alphas[0], 0.16f, 1e-5f);
    EXPECT_NEAR(alphas[5], 0.96f, 1e-5f);
    EXPECT_EQ(alphas[6], 1.0f);
    EXPECT_EQ(fade.state, PopupFade::kShown);
    EXPECT_EQ(never.state, PopupFade::kHidden); // an empty stretch never shows
    EXPECT_FALSE(Drawn().empty());

    popups->Update(25); // out: 0.005 a millisecond
    EXPECT_EQ(fade.state, PopupFade::kFadingOut);
    EXPECT_NEAR(fade.alpha, 1 - 0.08f, 1e-5f);
    popups->Update(15); // back in while fading out: it fades out first
    EXPECT_EQ(fade.state, PopupFade::kFadingOut);
    EXPECT_NEAR(fade.alpha, 1 - 0.16f, 1e-5f);

    // The next level defines the same slot: it carries on from its fade, not from hidden.
    popups = std::make_unique<Popups>(LevelFolder{1});
    EXPECT_NEAR(fade.alpha, 1 - 0.16f, 1e-5f);
    for (int frame = 0; frame < 20; ++frame)
        popups->Update(25);
    EXPECT_EQ(fade.state, PopupFade::kHidden);
    EXPECT_EQ(fade.alpha, 0.0f);

    // A missing image: the fade runs, nothing is drawn.
    engine_.dir.Write("lvl/level2/popup.zqi", "[3]\nx_l=10\nx_r=20\ntex=gone\n");
    popups = std::make_unique<Popups>(LevelFolder{2});
    Drawn();
    popups->Update(15);
    EXPECT_EQ(game.carriedOver.popupFades[3].state, PopupFade::kFadingIn);
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(HudTest, TheEndOfMissionOverlayRunsOnRealTimeAndLeavesTheLevel) {
    for (const bool freeMode : {true, false}) {
        game.freeMode = freeMode;
        game.state = StatePlaying;
        game.hud.endMissionTime = 0;
        game.frameTime = 16;
        game.stepMs = 128; // deep bullet time does not stretch it
        int frames = 0;
        while (game.state == StatePlaying && frames < 2000) {
            DrawEndMission();
            ++frames;
        }
        // 0.48 a frame: past 450 on frame 938 (15 s at 16 ms)
        EXPECT_EQ(frames, 938) << freeMode;
        EXPECT_EQ(game.state, freeMode ? StateLeaveLevel : StateMissionComplete);
    }
}

TEST_F(HudTest, StatusRowsRoundTheEnergyToEvenAndFreePlayHidesScoreAndLives) {
    // The panels are laid out at the layout's one scale, a twentieth of the reference height from the top
    // and the bottom edges; a cube is a 34th of the reference width.
    const float unit = 1 / game.display.layoutScale, H = static_cast<float>(game.display.screenHeight);
    const float cube = 1280.0f / 34 * unit, top = 1024.0f / 20 * unit, bottom = H - top;
    // Filled cubes of a row: white quads of cube size centred on the row's height.
    auto filledAt = [&](const std::vector<engine::Vertex2D>& v, float rowY) {
        int corners = 0;
        for (const auto& p : v)
            if (p.rgba == kWhite && std::abs(std::abs(p.y - rowY) - cube / 2) < 0.01f) ++corners;
        return corners / 6; // two triangles: all six corners lie on the top or the bottom edge
    };
    const struct {
        float energy;
        int cubes;
    } cases[] = {{4.5f, 4}, {5.5f, 6}, {0.4f, 0}, {12, 10}};
    game.player.life = 3;
    for (const auto& k : cases) {
        game.freeMode = true;
        game.player.bulletTimeEnergy = k.energy;
        DrawStatusPanels();
        const auto v = Drawn();
        EXPECT_EQ(filledAt(v, bottom), k.cubes) << k.energy;
        EXPECT_EQ(filledAt(v, top), 3) << "hit points";
    }
    game.player.lives = 2;
    game.player.clips = 4;
    game.freeMode = false;
    DrawStatusPanels();
    EXPECT_EQ(filledAt(Drawn(), top), 3 + 2 + 4) << "campaign adds the lives";
}

TEST_F(HudTest, TheGlowPassFollowsGlowOn) {
    game.settings.postProcessing = 1;
    game.renderSurface = game.scene->CreateRenderSurface(800, 600); // freed with the engine objects
    game.glowSurface = game.scene->CreateRenderSurface(800, GlowBandRows(600));
    for (const bool glow : {true, false}) {
        game.display.glowOn = glow;
        DrawOverlay();
        const bool drawn = std::any_of(recorder_->batches.begin(), recorder_->batches.end(),
                                       [](const auto& b) { return b.state.taps == 4; });
        recorder_->batches.clear();
        EXPECT_EQ(drawn, glow);
    }
}

} // namespace
