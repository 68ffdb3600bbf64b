/*
 * Pairs each TextSet's image with the description that cuts it into named parts, and draws words
 * and digits from them. The enum value, the row of gamedata::kTextPartsFiles and the slot in
 * game.textImages are one and the same index, so their orders must agree. LoadFonts loads the
 * images first, because the parts are then given textures looked up by key. Both draw functions
 * test the set's loaded flag before they touch its parts.
 */
#include "game/ui/Fonts.h"

#include "engine/BitmapParts.h"
#include "engine/Engine.h"
#include "engine/Screen2D.h"
#include "engine/TextureFactory.h"
#include "game/GameState.h"
#include "game/messages/Say.h"
#include "gamedata/BaseTextures.h"
#include "gamedata/TextParts.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr int kSetCount = static_cast<int>(std::size(gamedata::kTextPartsFiles));

const gamedata::TextPartsFile& FileOf(TextSet set) {
    return gamedata::kTextPartsFiles[static_cast<int>(set)];
}

std::string FileName(std::string_view path) {
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

} // namespace

void LoadFonts() {
    TextImageSets& sets = game.textImages;
    // Set before the loop, so that the text images are loaded at full size.
    game.textures->SetHalfSize(false);
    for (const gamedata::TextPartsFile& file : gamedata::kTextPartsFiles)
        game.textures->LoadTexture(DataPath(gamedata::Localise(file.image, game.settings.lang)),
                                   std::string(file.key), -1, -1, gamedata::kKeyAlpha);
    for (int i = 0; i < kSetCount; ++i) {
        const gamedata::TextPartsFile& file = gamedata::kTextPartsFiles[i];
        game.engine->AddToLog("wgrywam " + FileName(file.xml));
        engine::BitmapParts& parts = sets.parts[i];
        parts.Create();
        // A missing or damaged description is logged by the parts set; the set then draws nothing.
        sets.loaded[i] = parts.LoadFromXML(DataPath(std::string(file.xml)));
        parts.SetTexture(engine::FindTexture(std::string(file.key)));
    }
}

void UnloadFonts() {
    for (const gamedata::TextPartsFile& file : gamedata::kTextPartsFiles) {
        const int texture = engine::FindTexture(std::string(file.key));
        if (texture != 0) game.textures->DeleteTexture(texture);
    }
    // The parts drop their texture numbers too, since those would otherwise still name the
    // textures deleted above.
    for (engine::BitmapParts& parts : game.textImages.parts)
        parts.SetTexture(0);
}

void DrawTextPart(std::string_view name, uint32_t colour, TextSet set, float x, float y, float scale) {
    TextImageSets& sets = game.textImages;
    const int s = static_cast<int>(set);
    if (!sets.loaded[s]) return;
    const int index = sets.parts[s].GetPartIndex(std::string(name));
    if (index < 0) {
        // insert reports true only for a new entry, which limits the log to one line. The file is
        // in the key, so a name missing from two sets is logged for each.
        if (sets.missingLogged.insert(std::string(FileOf(set).xml) + ":" + std::string(name)).second)
            LogLine(Say(MessageId::TextPartMissing, {name, FileOf(set).xml}));
        return;
    }
    const engine::BitmapPart* part = sets.parts[s].GetPart(index);
    // Whole-pixel offsets keep a part on the pixel grid when x and y are whole: a width of 33 at
    // scale 1 gives 16, not 16.5.
    const float ox = std::nearbyint(static_cast<float>(part->w) * scale / 2);
    const float oy = std::nearbyint(static_cast<float>(part->h) * scale / 2);
    game.screen2D->DrawBitmapPart(sets.parts[s], index, x - ox, y - oy, scale, scale, colour, colour, colour,
                                  colour);
}

void DrawFontText(std::string_view text, TextSet set, float x, float y, float scale) {
    const TextImageSets& sets = game.textImages;
    const int s = static_cast<int>(set);
    if (!sets.loaded[s]) return;
    char buf[64];
    // A string_view need not end in a zero, hence the copy; text beyond 63 characters is cut.
    const size_t n = std::min(text.size(), sizeof buf - 1);
    text.copy(buf, n);
    buf[n] = '\0';
    game.screen2D->DrawBitmapText(sets.parts[s], buf, x, y, scale, scale, 0.9f, -1.5f, 0, 1);
}
