#include "LevelBuild.h"

#include "Passability.h"
#include "PropLookup.h"
#include "Terrain.h"
#include "gamedata/Campaign.h"
#include "gamedata/Props.h"
#include "platform/IniFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <random>
#include <string_view>

namespace content::levels {
namespace gl = gamedata::level;
namespace {

// The keys of info.zqi in the order the game reads them.
constexpr const char* kInfoKeys[] = {
    "water_height", "start_x",  "end_x",       "start_y",      "min_x",        "max_x",        "startac",
    "music",        "ambient",  "move_sky",    "light1_r",     "light1_g",     "light1_b",     "light2_r",
    "light2_g",     "light2_b", "fog_r",       "fog_g",        "fog_b",        "light1_x",     "light1_y",
    "light1_z",     "light2_x", "light2_y",    "light2_z",     "night_mode",   "ctf_mode",     "fog_start",
    "fog_end",      "snowing",  "tree_tex_no", "grass_tex_no", "other_tex_no", "water_enabled"};

using Info = std::vector<std::pair<std::string, std::string>>;

void Put(Info& info, const std::string& key, const std::string& value) {
    for (auto& [k, v] : info)
        if (k == key) {
            v = value;
            return;
        }
}

std::string F(float v) {
    return platform::FormatIniFloat(v);
}

Info DefaultInfo(const LevelSource& src, const Mood& m) {
    Info info;
    for (const char* key : kInfoKeys)
        info.emplace_back(key, "0");
    const float start = 10, end = 1000;
    Put(info, "water_height", F(src.water ? src.waterHeight : 0));
    Put(info, "start_x", F(start));
    Put(info, "end_x", F(end));
    Put(info, "min_x", F(start - 8));
    Put(info, "max_x", F(end + 12));
    Put(info, "startac", "2");
    Put(info, "music", "music_level" + std::to_string(src.number));
    Put(info, "ambient", std::string(m.ambient));
    Put(info, "move_sky", m.night ? "0" : "1");
    const Colour* colours[] = {&m.light1, &m.light2, &m.fog};
    const char* prefixes[] = {"light1_", "light2_", "fog_"};
    for (int i = 0; i < 3; ++i) {
        Put(info, std::string(prefixes[i]) + "r", F(colours[i]->r));
        Put(info, std::string(prefixes[i]) + "g", F(colours[i]->g));
        Put(info, std::string(prefixes[i]) + "b", F(colours[i]->b));
    }
    Put(info, "light1_x", "0");
    Put(info, "light1_y", "-2");
    Put(info, "light1_z", "-3");
    Put(info, "light2_x", "-5");
    Put(info, "light2_y", "-5");
    Put(info, "light2_z", "-5");
    Put(info, "night_mode", m.night ? "1" : "0");
    Put(info, "fog_start", F(m.fogStart));
    Put(info, "fog_end", F(m.fogEnd));
    Put(info, "snowing", m.snowing ? "1" : "0");
    // The campaign table chooses the plant set; levels beyond it take the mood's.
    const int plants = src.number >= 0 && std::size_t(src.number) < std::size(gamedata::kLevels)
                           ? gamedata::kLevels[src.number].plantSet
                           : m.plantSet;
    for (const char* key : {"tree_tex_no", "grass_tex_no", "other_tex_no"})
        Put(info, key, std::to_string(plants));
    Put(info, "water_enabled", src.water ? "1" : "0");
    return info;
}

float InfoFloat(const Info& info, const char* key) {
    for (const auto& [k, v] : info)
        if (k == key) return platform::ParseIniFloat(v).value_or(0.0f);
    return 0.0f;
}

// Trees and bushes just behind the soldier's start would swallow the green figure the player looks for.
bool HidesTheStart(const PropSource& p, float startX) {
    const bool leafy = p.family == Family::Tree || p.file.rfind("krzak", 0) == 0;
    return leafy && std::abs(p.x - startX) < 6 && p.z > gl::kPlayerDepth && p.z < 40;
}

class ObjectMaker {
  public:
    ObjectMaker(CompiledLevel& level, std::string& error) : level_(level), error_(error) {}

    bool Add(const PropSource& p, std::mt19937& rng) {
        gl::Object o{};
        int kind = 0;
        std::string name = p.name;
        const int variant = p.variant > 0 ? p.variant : int(rng() % 3) + 1;
        if (p.variant > 3) return Fail(p, "variant must be 1, 2 or 3");
        float height = 1, scale = p.scale;
        switch (p.family) {
        case Family::Tree:
            kind = gl::kTreeKinds[variant - 1];
            if (name.empty()) name = "tree";
            break;
        case Family::Grass:
            kind = gl::kGrassKinds[variant - 1];
            height = 0.5f;
            if (name.empty()) name = "grass";
            break;
        case Family::Other:
            kind = gl::kOtherKinds[variant - 1];
            height = 0.5f;
            if (name.empty()) name = "grass";
            break;
        case Family::Listed: {
            kind = KindOf(p.file);
            if (kind == 0) return Fail(p, "more than 150 images in the texture list");
            if (const auto* prop = FindProp(p.file)) {
                height = gamedata::BillboardHeight(*prop);
                scale = p.scale * gamedata::BaseScale(*prop);
            }
            if (name.empty()) name = p.file;
            break;
        }
        }
        if (name.size() > gl::kNameLength) return Fail(p, "object name longer than 26 characters: " + name);
        o.x = p.x;
        o.z = p.z;
        // Standing billboards sink a little so that they meet a sloping ground everywhere.
        const float bottom = p.onGround ? level_.land.HeightAt(p.x, p.z) + p.y - 0.04f * height * scale : p.y;
        // The sources give the bottom edge; the engine places a billboard by its centre.
        o.y = bottom + 0.5f * height * scale;
        o.rotY = p.flip ? 180.0f : 0.0f;
        o.scale = scale;
        o.kind = uint8_t(kind);
        std::memcpy(o.name, name.data(), name.size());
        o.colour = int32_t(level_.mood->tint);
        o.detail = uint8_t(std::clamp(p.detail, 0, 255));
        o.loadFlag = 1;
        o.swayDir = 1;
        o.fadeNear = p.fade ? 1 : 0;
        level_.objects.push_back(o);
        return true;
    }

  private:
    int KindOf(const std::string& file) {
        for (std::size_t i = 0; i < level_.textures.size(); ++i)
            if (level_.textures[i] == file) return int(i) + 1;
        if (level_.textures.size() >= std::size_t(gl::kMaxListedKinds)) return 0;
        level_.textures.push_back(file);
        return int(level_.textures.size());
    }
    bool Fail(const PropSource& p, const std::string& what) {
        error_ = "level " + std::to_string(level_.number) + " line " + std::to_string(p.line) + ": " + what;
        return false;
    }
    CompiledLevel& level_;
    std::string& error_;
};

bool AddBoxes(const BoxSource& b, CompiledLevel& level) {
    const float left = b.x - b.width / 2, right = b.x + b.width / 2;
    const int pieces = std::max(1, int(std::ceil(b.width / kMaxBoxPiece - 1e-4f)));
    const float pieceWidth = b.width / float(pieces);
    for (int i = 0; i < pieces; ++i) {
        const float l = left + pieceWidth * float(i), r = l + pieceWidth, cx = (l + r) / 2;
        gl::Box box{};
        box.x = cx;
        box.z = gl::kPlayerDepth;
        if (b.onGround && b.y != 0) {
            // Stacked: the bottom is the given height over the ground at the box's middle.
            box.y = level.GroundAt(b.x) + b.y;
            box.height = b.height;
        } else if (b.onGround) {
            // The bottom reaches down to the lowest ground under the whole box; the top is the given
            // height over the ground at the box's middle, so every piece of a long wall has one top.
            float low = level.GroundAt(left);
            for (float x = left; x <= right; x += 0.25f)
                low = std::min(low, level.GroundAt(x));
            box.y = low - 0.2f;
            box.height = level.GroundAt(b.x) + b.height - box.y;
        } else {
            box.y = b.y;
            box.height = b.height;
        }
        box.leftReach = cx - l;
        box.rightReach = r - cx;
        box.topInset = b.inset;
        box.material = uint8_t(std::clamp(b.material, 0, 255));
        box.platform = b.platform ? 1 : 0;
        level.boxes.push_back(box);
    }
    return true;
}

// What a box looks like: its look image tiled along it, rows stacked from its top down into the
// ground; a rail image stands on the top instead.
void AddLook(const BoxSource& b, const std::string& file, bool rail, const CompiledLevel& level,
             std::vector<PropSource>& props) {
    const gamedata::Prop* prop = FindProp(file);
    if (!prop) return;
    const int columns = std::max(1, int(std::lround(b.width / prop->width)));
    const float scale = b.width / (float(columns) * prop->width);
    const float w = prop->width * scale, h = prop->height * scale;
    const float top = b.onGround ? level.GroundAt(b.x) + (b.y != 0 ? b.y : 0) + b.height : b.y + b.height;
    for (int c = 0; c < columns; ++c) {
        const float x = b.x - b.width / 2 + w * (float(c) + 0.5f);
        PropSource p;
        p.file = file;
        p.x = x;
        p.z = 25.4f;
        p.scale = scale;
        p.onGround = false;
        p.detail = 0;
        p.line = b.line;
        for (int row = 0; row < (rail ? 1 : 8); ++row) {
            p.y = rail ? top : top - h * float(row + 1);
            props.push_back(p);
            if (p.y < level.GroundAt(x) - 0.3f) break;
        }
    }
}

// A bridge: plank decks along the walkway's top, the soles on their boards, and piles from under
// them down into the ground or the lake bed.
void AddDeck(const BoxSource& b, const CompiledLevel& level, std::vector<PropSource>& props) {
    const gamedata::Prop* deck = FindProp("pomost.dds");
    const gamedata::Prop* pile = FindProp("pal.dds");
    if (!deck || !pile) return;
    const float top = b.onGround ? level.GroundAt(b.x) + b.y + b.height : b.y + b.height;
    const int pieces = std::max(1, int(std::lround(b.width / deck->width)));
    const float length = b.width / float(pieces);
    // Boards overlap a little so that the images' transparent margins leave no gaps.
    const float scale = length / deck->width * 1.04f;
    const float beamBottom = top - 0.53f * deck->height * scale;
    const float left = b.x - b.width / 2;
    PropSource p;
    p.z = 25.1f;
    p.onGround = false;
    p.detail = 0;
    p.line = b.line;
    for (int i = 0; i < pieces; ++i) {
        p.file = deck->file;
        p.x = left + length * (float(i) + 0.5f);
        p.scale = scale;
        p.y = top - 0.77f * deck->height * scale;
        props.push_back(p);
    }
    // A pile at both ends and under every second joint.
    p.file = pile->file;
    p.z = 25.15f;
    for (int joint = 0; joint <= pieces; ++joint) {
        if (joint % 2 != 0 && joint != pieces) continue;
        p.x = std::clamp(left + length * float(joint), left + 0.4f, left + b.width - 0.4f);
        const float bed = level.GroundAt(p.x) - 0.3f;
        if (beamBottom - bed < 0.6f) continue;
        p.scale = (beamBottom - bed) / pile->height;
        p.y = bed;
        props.push_back(p);
    }
}

std::vector<PropSource> Looks(const BoxSource& b, const CompiledLevel& level) {
    std::vector<PropSource> props;
    AddLook(b, b.look, false, level, props);
    AddLook(b, b.rail, true, level, props);
    if (b.platform && !b.rail.empty()) AddDeck(b, level, props);
    return props;
}

} // namespace

std::string CompiledLevel::Info(const std::string& key) const {
    for (const auto& [k, v] : info)
        if (k == key) return v;
    return {};
}

std::optional<float> BoxTopAt(const std::vector<gl::Box>& boxes, float x) {
    std::optional<float> top;
    for (const auto& b : boxes)
        if (x >= b.x - b.leftReach && x <= b.x + b.rightReach) {
            const float t = b.y + b.height - b.topInset;
            if (!top || t > *top) top = t;
        }
    return top;
}

bool CompileLevel(const LevelSource& src, CompiledLevel& out, std::string& error) {
    out = CompiledLevel{};
    out.number = src.number;
    out.title = src.title;
    out.mood = FindMood(src.mood);
    if (!out.mood) {
        error = "level " + std::to_string(src.number) + ": unknown mood " + src.mood;
        return false;
    }
    out.info = DefaultInfo(src, *out.mood);
    for (const auto& [key, value] : src.info) {
        // clang 14 cannot capture a structured binding in a lambda: std::find over the names instead.
        if (std::find(std::begin(kInfoKeys), std::end(kInfoKeys), std::string_view(key)) ==
            std::end(kInfoKeys)) {
            error = "level " + std::to_string(src.number) + ": unknown info key " + key;
            return false;
        }
        Put(out.info, key, value);
    }
    // Unless the source says otherwise, the playable range is a little wider than start to end.
    const auto given = [&](const char* key) {
        return std::any_of(src.info.begin(), src.info.end(), [&](const auto& kv) { return kv.first == key; });
    };
    if (!given("min_x")) Put(out.info, "min_x", F(InfoFloat(out.info, "start_x") - 8));
    if (!given("max_x")) Put(out.info, "max_x", F(InfoFloat(out.info, "end_x") + 12));

    out.startX = InfoFloat(out.info, "start_x");
    out.endX = InfoFloat(out.info, "end_x");
    out.minX = InfoFloat(out.info, "min_x");
    out.maxX = InfoFloat(out.info, "max_x");
    out.ctf = InfoFloat(out.info, "ctf_mode") != 0;
    out.snowing = InfoFloat(out.info, "snowing") != 0;
    out.night = InfoFloat(out.info, "night_mode") != 0;
    out.water = InfoFloat(out.info, "water_enabled") != 0;
    out.waterHeight = InfoFloat(out.info, "water_height");
    out.land = BuildLandscape(src);
    for (const auto& b : src.boxes)
        AddBoxes(b, out);
    // The soldier starts standing on whatever is under start_x, so he does not drop when the level begins.
    if (!given("start_y")) {
        const float soles = FootingAt(out, out.startX, out.GroundAt(out.startX) + kStartDropHeight).soles;
        Put(out.info, "start_y", F(soles + kFeet));
    }
    out.startY = InfoFloat(out.info, "start_y");

    std::mt19937 rng(unsigned(src.number) * 2654435761u + 1u);
    ObjectMaker maker(out, error);
    for (const auto& p : src.props)
        if (!maker.Add(p, rng)) return false;
    for (const auto& b : src.boxes)
        for (const auto& p : Looks(b, out))
            if (!maker.Add(p, rng)) return false;
    for (const auto& s : src.scatters) {
        std::mt19937 srng(s.seed);
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        for (float x = s.from; x <= s.to; x += s.step) {
            PropSource p = s.prop;
            p.x = x + (unit(srng) - 0.5f) * s.step * 0.8f;
            p.z = s.zMin + (s.zMax - s.zMin) * unit(srng);
            p.scale = s.scaleMin + (s.scaleMax - s.scaleMin) * unit(srng);
            p.flip = s.prop.flip || unit(srng) < 0.5f;
            // Scattered scenery stays out of the water.
            if (out.water && out.land.HeightAt(p.x, p.z) < out.waterHeight) continue;
            if (HidesTheStart(p, out.startX)) continue;
            if (!maker.Add(p, srng)) return false;
        }
    }
    // The goal: the end flag stands at end_x; in capture-the-flag levels a second flag (another name,
    // so it stays when the first is taken) marks the start the player must come back to.
    PropSource flag;
    flag.file = "flagakoncowa.dds";
    flag.x = out.endX;
    flag.z = 25.6f;
    flag.detail = 0;
    if (!maker.Add(flag, rng)) return false;
    if (out.ctf) {
        flag.x = out.startX;
        flag.name = "flagastart";
        if (!maker.Add(flag, rng)) return false;
    }
    std::stable_sort(out.objects.begin(), out.objects.end(),
                     [](const gl::Object& a, const gl::Object& b) { return a.z < b.z; });

    for (auto b : src.bots) {
        if (b.y == 0)
            if (const auto top = BoxTopAt(out.boxes, b.x); top && *top > out.GroundAt(b.x) + 0.05f)
                b.y = *top + kFeet;
        (b.secondWave ? out.secondWave : out.bots).push_back(b);
    }
    for (auto p : src.pickups) {
        if (p.y == 0)
            if (const auto top = BoxTopAt(out.boxes, p.x); top && *top > out.GroundAt(p.x) + 0.05f)
                p.y = *top + 1;
        out.pickups.push_back(p);
    }
    out.popups = src.popups;
    out.fords = src.fords;
    return true;
}

} // namespace content::levels
