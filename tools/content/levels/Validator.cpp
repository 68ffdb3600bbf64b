/*
 * Collects the problems of a compiled level as lines of text, so that one run can report many of
 * them. ValidateLevel passes one shared list through the checks, which read the level and append
 * to the list without changing the level. Table, bot and start checks look at the data directly,
 * while the route checks use the passability search and sample the ground along the way.
 * LevelFiles and NamedImages work out the file names that the level implies, and CheckFiles asks
 * the caller's callback about each.
 */
#include "Validator.h"

#include "Passability.h"
#include "PropLookup.h"
#include "gamedata/BaseTextures.h"
#include "gamedata/Campaign.h"
#include "platform/GamePaths.h"

#include <algorithm>
#include <cmath>

namespace content::levels {
namespace gl = gamedata::level;
namespace {

std::string Folder(const CompiledLevel& level) {
    return "lvl/level" + std::to_string(level.number) + "/";
}

std::string Num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", double(v));
    return buf;
}

void CheckTables(const CompiledLevel& level, std::vector<std::string>& problems) {
    if (level.objects.size() > gl::kMaxObjects)
        problems.push_back(std::to_string(level.objects.size()) + " objects, at most 20000 fit");
    if (level.boxes.size() > gl::kMaxBoxes)
        problems.push_back(std::to_string(level.boxes.size()) + " collision boxes, at most 1000 fit");
    if (level.textures.size() > std::size_t(gl::kMaxListedKinds))
        problems.push_back("texture list longer than 150 lines");
    // Kinds count from 1, so kind 3 refers to textures[2]. A "+" line holds a place in the list
    // but makes no texture of its own.
    for (const auto& o : level.objects) {
        const int kind = o.kind;
        const bool listed =
            kind >= 1 && std::size_t(kind) <= level.textures.size() && level.textures[kind - 1] != "+";
        if (!listed && !gl::IsFixedKind(kind)) {
            problems.push_back("object at x " + Num(o.x) + " has kind " + std::to_string(kind) +
                               ", which no texture makes");
            // One example is enough, as a wrong texture list would otherwise repeat this for
            // thousands of objects.
            break;
        }
    }
    // Each side is tested separately: a box reaching 3 both ways passes, while one reaching 1 and
    // 4 does not.
    for (const auto& b : level.boxes)
        if (b.leftReach > 3.35f || b.rightReach > 3.35f || b.height < 0) {
            problems.push_back("box at x " + Num(b.x) +
                               " reaches too far from its x for the collision window");
            break;
        }
}

void CheckLayers(const CompiledLevel& level, std::vector<std::string>& problems) {
    // Objects up to 0.1 in front of the soldiers' depth count as near, the others as far. An empty
    // list gives 0 and is reported too.
    const auto before = std::count_if(level.objects.begin(), level.objects.end(),
                                      [](const gl::Object& o) { return o.z <= gl::kPlayerDepth - 0.1f; });
    if (before == 0 || std::size_t(before) == level.objects.size())
        problems.push_back("objects must lie on both sides of the soldiers' depth 24.8");
    // The list must rise in depth, equal depths allowed. DrawAt in the view depends on this, as it
    // walks the list from the end to paint far objects first.
    if (!std::is_sorted(level.objects.begin(), level.objects.end(),
                        [](const gl::Object& a, const gl::Object& b) { return a.z < b.z; }))
        problems.push_back("objects are not stored nearest first");
}

void CheckInfo(const CompiledLevel& level, std::vector<std::string>& problems) {
    if (level.Info("music") != "music_level" + std::to_string(level.number))
        problems.push_back("music must be music_level" + std::to_string(level.number));
    // Level 0 may have its end_x beyond max_x, because its route is checked against kTutorialGoal
    // instead.
    const bool endInside = level.number == 0 || level.endX <= level.maxX;
    if (!(level.minX <= level.startX && level.startX < level.endX && endInside))
        problems.push_back("start_x and end_x must lie in min_x..max_x, start before end");
    if (level.ctf && level.secondWave.empty())
        problems.push_back("capture-the-flag level without a second wave");
    for (const auto* wave : {&level.bots, &level.secondWave})
        for (const auto& b : *wave)
            if (b.type < 1 || b.type > 5)
                problems.push_back("bot type " + std::to_string(b.type) + " at line " +
                                   std::to_string(b.line));
    // The player gets a moment at the start; everything stands where the player can go.
    for (const auto& b : level.bots)
        if (std::abs(b.x - level.startX) < 20)
            problems.push_back("bot at line " + std::to_string(b.line) + " stands within 20 of start_x");
    // Both limits are inclusive, and the second wave is held to them as well, unlike the distance
    // rule above, which covers the first wave alone.
    for (const auto* wave : {&level.bots, &level.secondWave})
        for (const auto& b : *wave)
            if (b.x < level.minX || b.x > level.maxX)
                problems.push_back("bot at line " + std::to_string(b.line) + " is outside min_x..max_x");
    for (const auto& p : level.pickups)
        if (p.x < level.minX || p.x > level.maxX)
            problems.push_back("pickup at line " + std::to_string(p.line) + " is outside min_x..max_x");
    // The limit applies to each list by itself: 60 bots with a second wave of 60 pass.
    if (level.bots.size() > 100 || level.secondWave.size() > 100 || level.pickups.size() > 100)
        problems.push_back("more than 100 bots or pickups");
    // The accepted kinds are 1 to 8 and 10.
    for (const auto& p : level.pickups)
        if (p.kind < 1 || p.kind == 9 || p.kind > 10)
            problems.push_back("pickup kind " + std::to_string(p.kind));
    // The start must be recognisable: some prop stands near it.
    const bool marked = std::any_of(level.objects.begin(), level.objects.end(), [&](const gl::Object& o) {
        // Only the distance along x counts, at whatever depth the object stands. Kinds above the
        // listed range do not mark the start.
        return o.kind <= gl::kMaxListedKinds && std::abs(o.x - level.startX) <= 8;
    });
    if (!marked) problems.push_back("nothing in the scenery marks start_x");
}

// A bot must stand free and on something: not inside a wall, not over water with no box to hold it.
void CheckBotFooting(const CompiledLevel& level, std::vector<std::string>& problems) {
    for (const auto* wave : {&level.bots, &level.secondWave})
        for (const auto& b : *wave) {
            if (b.x < level.minX || b.x > level.maxX) continue; // already reported
            const std::string at = "bot at line " + std::to_string(b.line);
            // A y of 0 is a request to stand on the ground, so the real height is worked out
            // before testing. The plot places its markers by the same rule.
            const float y = b.y != 0 ? b.y : level.GroundAt(b.x) + kFeet;
            if (BodyBlocked(level, b.x, y)) {
                problems.push_back(at + " stands inside a solid box");
                // Footing inside a box would mean little, so this bot gets no further messages.
                continue;
            }
            // BodyBlocked takes the body's height, but FootingAt takes the soles, hence the
            // subtraction of kFeet.
            const Footing f = FootingAt(level, b.x, y - kFeet);
            // Standing on a box is accepted whatever the water does; otherwise the soles must not
            // be below the surface.
            if (!f.onBox && level.water && f.soles < level.waterHeight)
                problems.push_back(at + " stands over a drop into the water with no ground");
            // A drop of 0 means that the bot leaves nothing; otherwise 1 to 8 are accepted.
            if (b.drop != 0 && (b.drop < 1 || b.drop > 8))
                problems.push_back(at + " drops pickup kind " + std::to_string(b.drop) +
                                   ", which a bot cannot leave");
        }
}

void CheckFiles(const CompiledLevel& level, const FileCheck& exists, std::vector<std::string>& problems) {
    for (const auto& file : NamedImages(level)) {
        // This test comes first, so that a name leading out of the game folder is reported without
        // being looked up.
        if (!platform::IsConfinedRelativePath(file))
            problems.push_back("image name leaves the game folder: " + file);
        else if (!exists(file))
            problems.push_back("missing " + file);
    }
    for (const auto& file : LevelFiles(level))
        if (!exists(file)) problems.push_back("missing " + file);
}

// The tutorial ends when its last targets fall, so its way leads to the countdown spot, not to end_x.
constexpr float kTutorialGoal = 300.0f;

void CheckTheme(const CompiledLevel& level, std::vector<std::string>& problems) {
    // A level without a row in the campaign table has nothing to compare with and passes. The
    // negative test must come before the cast, which would turn -1 into a huge index.
    if (level.number < 0 || std::size_t(level.number) >= std::size(gamedata::kLevels)) return;
    const gamedata::LevelTheme& t = gamedata::kLevels[level.number];
    if (t.snow != level.snowing || t.water != level.water || t.ctf != level.ctf || t.night != level.night)
        problems.push_back("snow, water, capture-the-flag or night differ from the campaign table");
}

void CheckPaths(const CompiledLevel& level, std::vector<std::string>& problems) {
    const float goal = level.number == 0 ? kTutorialGoal : level.endX;
    const PathResult there = FindPath(level, level.startX, goal);
    if (!there.reached) {
        problems.push_back("no way from start_x " + Num(level.startX) + " to x " + Num(goal) +
                           ": stuck near x " + Num(there.furthest));
        // Without a way there, the way back is not searched, so a blocked level gives one message
        // here.
        return;
    }
    if (level.ctf) {
        // The return trip begins at end_x itself, not where the first search stopped. A one-way
        // drop on the route can therefore pass the first search and fail this one.
        const PathResult back = FindPath(level, level.endX, level.startX);
        if (!back.reached)
            problems.push_back("no way back from end_x to start_x: stuck near x " + Num(back.furthest));
    }
}

// The soldier begins standing, free: start_y puts his soles on what lies under start_x.
void CheckStart(const CompiledLevel& level, std::vector<std::string>& problems) {
    const float soles = level.startY - kFeet;
    // The search for footing starts from the soles that start_y implies, so on a level with
    // several floors it is judged from that height.
    const float rest = FootingAt(level, level.startX, soles).soles;
    if (BodyBlocked(level, level.startX, level.startY))
        problems.push_back("start_y " + Num(level.startY) + " puts the soldier inside a solid box");
    else if (std::abs(soles - rest) > 0.05f)
        problems.push_back("start_y " + Num(level.startY) + " puts the soles at " + Num(soles) +
                           ", not on the ground at " + Num(rest));
}

// The drawing fades a building, and the player may not jump in it, over the width its scale gives;
// its picture must be that wide, or the player vanishes behind a house that does not fade.
void CheckBuildings(const CompiledLevel& level, std::vector<std::string>& problems) {
    for (const auto& o : level.objects) {
        // The kind is checked against the texture list before it is used as an index.
        if (o.fadeNear != 1 || o.kind < 1 || std::size_t(o.kind) > level.textures.size()) continue;
        const auto* prop = FindProp(level.textures[o.kind - 1]);
        if (!prop) continue;
        // The drawn width equals the scale only if the billboard is 1 wide: a width of 1.2 at
        // scale 10 draws 12 units but fades over 10, and is reported.
        const float drawn = gamedata::BillboardWidth(*prop) * o.scale;
        if (std::abs(drawn - o.scale) > 0.01f)
            problems.push_back("building at x " + Num(o.x) + " is drawn " + Num(drawn) +
                               " wide but fades over " + Num(o.scale));
    }
}

bool InFord(const CompiledLevel& level, float x) {
    return std::any_of(level.fords.begin(), level.fords.end(),
                       [x](const FordSource& f) { return f.from <= x && x <= f.to; });
}

// The way crosses water only on a deck or box above it, or through a marked ford shallow enough to wade.
void CheckWaterCrossings(const CompiledLevel& level, std::vector<std::string>& problems) {
    if (!level.water) return;
    // Fords are measured for themselves, wherever they lie, because the walk below takes a ford as
    // passable without looking at its depth.
    for (const auto& f : level.fords)
        for (float x = f.from; x <= f.to; x += 0.25f)
            if (level.waterHeight - level.GroundAt(x) > kFordDepth) {
                problems.push_back("ford at line " + std::to_string(f.line) + " is deeper than " +
                                   Num(kFordDepth) + " at x " + Num(x));
                break;
            }
    // A spot is wet if the ground is below the surface, no ford covers it and no box top reaches
    // the surface. With water at 5, a box top at 5 is dry and one at 4.9 is wet.
    const auto wet = [&](float x) {
        if (level.GroundAt(x) >= level.waterHeight || InFord(level, x)) return false;
        const auto top = BoxTopAt(level.boxes, x);
        return !top || *top < level.waterHeight;
    };
    const float goal = level.number == 0 ? kTutorialGoal : level.endX;
    for (float x = level.startX; x <= goal; x += 0.25f) {
        if (!wet(x)) continue;
        // The wet stretch is followed to its end so that it makes one message: samples wet from 40
        // to 47.75 are reported as that range.
        float end = x;
        while (end + 0.25f <= goal && wet(end + 0.25f))
            end += 0.25f;
        problems.push_back("the way runs under the water from x " + Num(x) + " to " + Num(end) +
                           " with no deck or ford");
        // Only the first stretch is reported; a second one shows up once this is bridged.
        return;
    }
}

} // namespace

std::vector<std::string> LevelFiles(const CompiledLevel& level) {
    const std::string dir = Folder(level);
    std::vector<std::string> files;
    for (const char* f : {"info.zqi", "merged.obj", "collision.obj", "land.zql", "textures", "tex.bmp",
                          "detail_land.jpg", "sky.jpg"})
        files.push_back(dir + f);
    if (level.water) files.push_back(dir + "water.dds");
    if (!level.pickups.empty()) files.push_back(dir + "goodies.zqi");
    // The first wave's file is required even when only the second wave has bots.
    if (!level.bots.empty() || !level.secondWave.empty()) files.push_back(dir + "cpu.zqi");
    if (!level.secondWave.empty()) files.push_back(dir + "cpu2.zqi");
    if (!level.popups.empty()) files.push_back(dir + "popup.zqi");
    return files;
}

std::vector<std::string> NamedImages(const CompiledLevel& level) {
    std::vector<std::string> files;
    // A "+" line names no image, so there is no file to ask for.
    for (const auto& t : level.textures)
        if (t != "+") files.push_back("gfx/" + t);
    const std::pair<const char*, const char*> families[] = {
        {"tree_tex_no", "gfx/drzewo_"}, {"grass_tex_no", "gfx/trawa_"}, {"other_tex_no", "gfx/other_"}};
    for (const auto& [key, prefix] : families) {
        // Each number starts a run of three files: tree_tex_no 4 needs drzewo_4, drzewo_5 and
        // drzewo_6. Text without a leading number counts as 0.
        const int first = std::atoi(level.Info(key).c_str());
        for (int i = 0; i < 3; ++i)
            files.push_back(prefix + std::to_string(first + i) + ".dds");
    }
    // Each pop-up needs its picture in both languages. Repeated names are kept, so a missing
    // shared picture is reported once per use.
    for (const auto& p : level.popups)
        for (const char* lang : {"pl", "eng"})
            files.push_back(gamedata::PopupImagePath(p.tex, lang));
    return files;
}

// No check stops the ones after it, so each must guard its own indexes and not rely on an earlier
// one having passed. The order here is the order of the messages.
std::vector<std::string> ValidateLevel(const CompiledLevel& level, const FileCheck& exists) {
    std::vector<std::string> problems;
    CheckTables(level, problems);
    CheckLayers(level, problems);
    CheckInfo(level, problems);
    CheckTheme(level, problems);
    CheckBotFooting(level, problems);
    CheckStart(level, problems);
    CheckBuildings(level, problems);
    CheckWaterCrossings(level, problems);
    CheckFiles(level, exists, problems);
    CheckPaths(level, problems);
    return problems;
}

} // namespace content::levels
