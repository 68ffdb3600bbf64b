/*
 * Draws a row of discs with words around them: the shapes come first, then all the text in one
 * batch. A column number ties everything together, 0 for finishing and 1 upwards for the medal
 * categories, and it picks the metal, the label, the figure and the mark of a new medal. Sizes are
 * kept in reference pixels and divided by the place's s to become screen pixels. The label font is
 * made on demand and its last size is remembered in game.menu, which must therefore exist before a
 * row is drawn.
 */
#include "game/ui/MedalRow.h"

#include "engine/Color.h"
#include "engine/Screen2D.h"
#include "engine/Text2D.h"
#include "game/GameState.h"
#include "game/messages/Messages.h"
#include "game/ui/menu/FrontEndState.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

// Reference pixels (the 1280 x 1024 screen).
constexpr float kStep = 150, kRadius = 20, kLabelTop = 30, kFigureTop = 64;
constexpr int kItems = 1 + kMedalCategories;
// The order of the words is tied to the data: column i is drawn with medal[i - 1] and figures[i],
// so both languages and the callers' figures must keep the same order.
constexpr const char* kLabels[2][kItems] = {{"Ukończony", "Czas", "Celność", "Obrażenia"},
                                            {"Finished", "Time", "Accuracy", "Damage"}};
constexpr const char* kNewLabel[2] = {"nowy!", "new!"};

struct Metal {
    float r, g, b;
};
constexpr Metal kBronze{0.80f, 0.50f, 0.22f}, kSilver{0.80f, 0.82f, 0.86f}, kGold{1.0f, 0.80f, 0.15f};

int LanguageIndex() {
    return LanguageOf(game.settings.lang) == Language::English ? 1 : 0;
}

// The labels' font at about 18 reference points, made once per size ("f_medals<points>").
std::string LabelFont(float s) {
    // At s = 1 this gives 18 points and at s = 2 it gives 9; at s = 0.5 the result of 36 is held
    // to 30.
    const int points = std::clamp(static_cast<int>(std::lround(18 / s)), 9, 30);
    char key[16];
    std::snprintf(key, sizeof key, "f_medals%d", points);
    // The font is looked up only when the size changes. A cap height of 0 then means nothing is
    // known under this key, so returning to an earlier size does not make its font twice.
    if (game.menu->medalFontPoints != points) {
        game.menu->medalFontPoints = points;
        if (game.text2D->MeasureText("H", key).capHeight == 0)
            game.text2D->CreateFont(key, points, true, false);
    }
    return key;
}

void DrawDisc(const Metal* metal, float x, float y, float r, float alpha) {
    engine::Screen2D& s2 = *game.screen2D;
    if (!metal) {
        s2.DrawFilledCircle(x, y, r, 32, engine::RGBA(0, 0, 0, 0.45f * alpha));
        s2.DrawCircle(x, y, r, 32, engine::RGBA(0.75f, 0.75f, 0.75f, alpha));
        return;
    }
    // A darker rim around a bright face, so the disc reads as a coin.
    s2.DrawFilledCircle(x, y, r, 32, engine::RGBA(metal->r * 0.6f, metal->g * 0.6f, metal->b * 0.6f, alpha));
    s2.DrawFilledCircle(x, y, r * 0.78f, 32, engine::RGBA(metal->r, metal->g, metal->b, alpha));
}

// Null stands for an empty ring. In a category only gold and silver have a disc; bronze belongs to
// finishing alone.
const Metal* MetalOf(const LevelMedals& m, int item) {
    if (item == 0) return m.finished ? &kBronze : nullptr;
    const Medal medal = m.medal[item - 1];
    return medal == Medal::Gold ? &kGold : medal == Medal::Silver ? &kSilver : nullptr;
}

bool IsFresh(const LevelMedals* fresh, int item) {
    if (!fresh) return false;
    return item == 0 ? fresh->finished : fresh->medal[item - 1] != Medal::None;
}

void CentredText(const std::string& text, float cx, float top, uint32_t colour, const std::string& font) {
    const float width = game.text2D->MeasureText(text, font).width;
    game.text2D->DrawText(text, cx - width / 2, top, colour, font);
}

} // namespace

void DrawMedalRow(const LevelMedals& medals, const MedalRowPlace& at, const LevelMedals* fresh,
                  const char* const* figures) {
    if (!game.screen2D || !game.text2D) return;
    const float r = kRadius / at.s;
    const uint32_t ring = engine::RGBA(1, 1, 0.3f, at.alpha);
    for (int i = 0; i < kItems; ++i) {
        // 1.5 is half of the three gaps between four discs: at s = 1 they stand at -225, -75, 75
        // and 225 from the middle. The text loop repeats this formula, and the two must agree or
        // the labels leave their discs.
        const float x = at.cx + (static_cast<float>(i) - 1.5f) * kStep / at.s;
        DrawDisc(MetalOf(medals, i), x, at.cy, r, at.alpha);
        if (IsFresh(fresh, i)) {
            game.screen2D->DrawCircle(x, at.cy, r * 1.3f, 32, ring);
            game.screen2D->DrawCircle(x, at.cy, r * 1.3f + 1.5f, 32, ring);
        }
    }
    const std::string font = LabelFont(at.s);
    const int lang = LanguageIndex();
    const uint32_t white = engine::RGBA(1, 1, 1, at.alpha),
                   grey = engine::RGBA(0.75f, 0.75f, 0.75f, at.alpha);
    game.text2D->BeginText();
    for (int i = 0; i < kItems; ++i) {
        const float x = at.cx + (static_cast<float>(i) - 1.5f) * kStep / at.s;
        CentredText(kLabels[lang][i], x, at.cy + kLabelTop / at.s, white, font);
        if (figures && figures[i][0] != '\0')
            CentredText(figures[i], x, at.cy + kFigureTop / at.s, grey, font);
        if (IsFresh(fresh, i)) CentredText(kNewLabel[lang], x, at.cy - (kRadius + 34) / at.s, ring, font);
    }
    game.text2D->EndText();
}
