/*
 * Turns the game's sound list into named render jobs. Each effect family first fills one recipe
 * book, then every listed name is resolved against it or against the screen songs, and the level
 * music follows. Building only binds plans to functions; the synthesis happens when a job's render
 * is called.
 */
#include "tools/content/audio/Catalogue.h"

#include "gamedata/SoundNames.h"
#include "tools/content/audio/LevelTraits.h"
#include "tools/content/audio/SfxKit.h"
#include "tools/content/audio/Songs.h"

namespace content::audio {
namespace {

// The book wins over a screen song of the same name. An empty function means neither knows it.
std::function<Sound()> RecipeFor(const RecipeBook& book, const std::string& name) {
    if (const auto it = book.find(name); it != book.end()) return it->second;
    if (const auto plan = ScreenSong(name)) return [p = *plan] { return RenderSong(p, kMusicRate); };
    return {};
}

std::function<Sound()> LevelMusicRecipe(int level) {
    // The traits are read and the song planned here, while the catalogue is built; only rendering
    // waits.
    return [plan = LevelSong(level, ReadLevelTraits(level))] { return RenderSong(plan, kMusicRate); };
}

} // namespace

std::vector<SoundJob> BuildCatalogue(std::string& error) {
    RecipeBook book;
    AddWeaponSounds(book);
    AddFootstepSounds(book);
    AddBodySounds(book);
    AddInterfaceSounds(book);
    AddJingles(book);
    AddAmbience(book);

    std::vector<SoundJob> jobs;
    for (const auto& e : gamedata::kSoundList) {
        const std::string name(e.name);
        auto recipe = RecipeFor(book, name);
        if (!recipe) {
            error = "no recipe for the sound \"" + name + "\"";
            return {};
        }
        jobs.push_back({name, std::move(recipe)});
    }
    // Kept last: GenerateAudio takes jobs from the back, so the long pieces start first.
    for (int level = 0; level < gamedata::kLevelMusicCount; ++level)
        jobs.push_back(
            {std::string(gamedata::kLevelMusicPrefix) + std::to_string(level), LevelMusicRecipe(level)});
    return jobs;
}

} // namespace content::audio
