/*
 * Turns level text into a LevelSource, one line at a time. ParseLevel cuts off the comment, Split
 * sorts the words into arguments, options and flags, and a Reader holds them while Statement1
 * picks the branch for the keyword and stores the values in the level. Reader converts values,
 * notes which options and flags were asked for and writes the error text, so a branch only has to
 * pass a false result on. After each statement AllUsed refuses whatever no branch asked for. The
 * first failure ends the parse and leaves the level holding what was read so far.
 */
#include "LevelParser.h"

#include "PropLookup.h"
#include "gamedata/Props.h"
#include "platform/GamePaths.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

namespace content::levels {
namespace {

// args[0] is the keyword, so argument numbers start at 1. A repeated option keeps its last value.
struct Statement {
    std::vector<std::string> args;
    std::map<std::string, std::string> options;
    std::vector<std::string> flags;
};

std::optional<float> ToFloat(const std::string& s) {
    float v = 0;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

std::optional<int> ToInt(const std::string& s) {
    int v = 0;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

// A word outside the table is read as a number, which is how a kind without a name, such as 9, is
// written. Anything else gives -1, and the caller refuses negative kinds.
int PickupKind(const std::string& word) {
    static const std::map<std::string, int> names = {{"clip", 1},   {"life", 2},   {"health", 3},
                                                     {"rapid", 4},  {"shield", 5}, {"triple", 6},
                                                     {"freeze", 7}, {"energy", 8}, {"station", 10}};
    if (const auto it = names.find(word); it != names.end()) return it->second;
    return ToInt(word).value_or(-1);
}

// Serves one statement, which needs at least a keyword. The name and error are references into the
// ParseLevel call, so a Reader must not outlive it.
class Reader {
  public:
    Reader(const std::string& name, int line, Statement st, std::string& error)
        : name_(name), line_(line), st_(std::move(st)), error_(error) {}

    bool Fail(const std::string& what) {
        error_ = name_ + ":" + std::to_string(line_) + ": " + what;
        return false;
    }
    // n includes the keyword, so Count(3) asks for two arguments. It has to run before Arg, which
    // indexes args unchecked.
    bool Count(std::size_t n) {
        return st_.args.size() == n ? true
                                    : Fail(st_.args[0] + " takes " + std::to_string(n - 1) + " arguments");
    }
    bool Arg(std::size_t i, float& out) {
        const auto v = ToFloat(st_.args[i]);
        if (!v) return Fail("not a number: " + st_.args[i]);
        out = *v;
        return true;
    }
    bool Arg(std::size_t i, int& out) {
        const auto v = ToInt(st_.args[i]);
        if (!v) return Fail("not a whole number: " + st_.args[i]);
        out = *v;
        return true;
    }
    // A missing option is a success that leaves out as it was, so callers put the default there
    // first. An empty number, as in v=, fails.
    template <typename T> bool Opt(const char* key, T& out) {
        const auto it = st_.options.find(key);
        if (it == st_.options.end()) return true;
        used_.push_back(key);
        if constexpr (std::is_same_v<T, std::string>) {
            out = it->second;
            return true;
        } else if constexpr (std::is_same_v<T, float>) {
            const auto v = ToFloat(it->second);
            if (!v) return Fail(std::string("not a number: ") + key + "=" + it->second);
            out = *v;
            return true;
        } else {
            const auto v = ToInt(it->second);
            if (!v) return Fail(std::string("not a whole number: ") + key + "=" + it->second);
            out = *v;
            return true;
        }
    }
    // Does not mark the key as used; without a later Opt, AllUsed would refuse the option.
    bool Has(const char* key) const { return st_.options.count(key) != 0; }
    bool Flag(const char* flag) {
        for (const auto& f : st_.flags)
            if (f == flag) {
                usedFlags_.push_back(flag);
                return true;
            }
        return false;
    }
    // Every option and flag must have been asked for: a typo is an error, not a silent default.
    bool AllUsed() {
        for (const auto& [key, value] : st_.options)
            if (std::find(used_.begin(), used_.end(), key) == used_.end())
                return Fail("unknown option " + key);
        for (const auto& f : st_.flags)
            if (std::find(usedFlags_.begin(), usedFlags_.end(), f) == usedFlags_.end())
                return Fail("unknown word " + f);
        return true;
    }
    const Statement& st() const { return st_; }
    int line() const { return line_; }

  private:
    const std::string& name_;
    int line_;
    Statement st_;
    std::string& error_;
    std::vector<std::string> used_, usedFlags_;
};

// Arguments end at the first option or flag, and a plain word after that is a flag. So tree 5 20 1
// flip v=2 gives the arguments tree, 5, 20 and 1, the flag flip and the option v. A word that
// begins with = has no key and counts as a plain word.
Statement Split(const std::string& line) {
    Statement st;
    std::istringstream in(line);
    std::string word;
    bool fixed = true;
    while (in >> word) {
        const auto eq = word.find('=');
        if (eq != std::string::npos && eq > 0) {
            st.options[word.substr(0, eq)] = word.substr(eq + 1);
            fixed = false;
        } else if (fixed && (st.args.empty() || !(word == "flip" || word == "fade"))) {
            st.args.push_back(word);
        } else {
            st.flags.push_back(word);
            fixed = false;
        }
    }
    return st;
}

// Success means FindProp has an entry for the file, which the solid branch relies on when it uses
// the pointer.
bool ImageName(Reader& r, const std::string& file) {
    if (!platform::IsConfinedRelativePath(file)) return r.Fail("image name leaves the game folder: " + file);
    if (!FindProp(file)) return r.Fail("unknown prop image " + file);
    return true;
}

bool PropOptions(Reader& r, PropSource& p) {
    // With both at= and y= given, y is not asked for and AllUsed refuses the line.
    if (r.Has("at")) {
        p.onGround = false;
        if (!r.Opt("at", p.y)) return false;
    } else if (!r.Opt("y", p.y)) {
        return false;
    }
    p.flip = r.Flag("flip");
    // Flag has to run first: for a building p.fade is already true, and the other order would skip
    // the call and leave a written fade to be refused as unknown.
    p.fade = r.Flag("fade") || p.fade;
    return r.Opt("detail", p.detail) && r.Opt("name", p.name) && r.Opt("v", p.variant);
}

// Any word but the three family names is taken as an image file. Since prop passes its first
// argument here, prop tree gives the same family as tree.
bool SetFamily(Reader& r, const std::string& what, PropSource& p) {
    if (what == "tree")
        p.family = Family::Tree;
    else if (what == "grass")
        p.family = Family::Grass;
    else if (what == "plant")
        p.family = Family::Other;
    else {
        p.family = Family::Listed;
        p.file = what;
        return ImageName(r, what);
    }
    return true;
}

// Defaults that depend on the keyword are set before the options are read, so that the line can
// override them.
bool Statement1(Reader& r, LevelSource& lv) {
    const auto& a = r.st().args;
    const std::string& kw = a[0];
    if (kw == "level") return r.Count(2) && r.Arg(1, lv.number);
    if (kw == "title") {
        for (std::size_t i = 1; i < a.size(); ++i)
            lv.title += (i > 1 ? " " : "") + a[i];
        return true;
    }
    if (kw == "mood") {
        if (!r.Count(2)) return false;
        lv.mood = a[1];
        return true;
    }
    if (kw == "set") {
        if (!r.Count(3)) return false;
        lv.info.emplace_back(a[1], a[2]);
        return true;
    }
    if (kw == "ground") {
        // The keyword counts too, so whole pairs make the size odd: ground 0 1 10 2 has five words
        // and yields two points. Further ground lines append to the same list.
        if (a.size() < 3 || a.size() % 2 == 0) return r.Fail("ground takes pairs of x and height");
        for (std::size_t i = 1; i + 1 < a.size(); i += 2) {
            GroundPoint g;
            if (!r.Arg(i, g.x) || !r.Arg(i + 1, g.height)) return false;
            lv.ground.push_back(g);
        }
        return true;
    }
    if (kw == "hills") return r.Count(2) && r.Arg(1, lv.hills);
    if (kw == "water") {
        lv.water = true;
        return r.Count(2) && r.Arg(1, lv.waterHeight);
    }
    if (kw == "ford") {
        FordSource f;
        f.line = r.line();
        if (!r.Count(3) || !r.Arg(1, f.from) || !r.Arg(2, f.to)) return false;
        // Written negated so that a NaN, which from_chars accepts as nan, is refused along with
        // equal or reversed ends.
        if (!(f.from < f.to)) return r.Fail("a ford runs from a smaller x to a larger one");
        lv.fords.push_back(f);
        return true;
    }
    if (kw == "prop" || kw == "tree" || kw == "grass" || kw == "plant") {
        PropSource p;
        p.line = r.line();
        // The file of a prop takes up a[1] and moves the three numbers along by one.
        const std::size_t first = kw == "prop" ? 2 : 1;
        if (!r.Count(first + 3)) return false;
        if (!SetFamily(r, kw == "prop" ? a[1] : kw, p)) return false;
        if (!r.Arg(first, p.x) || !r.Arg(first + 1, p.z) || !r.Arg(first + 2, p.scale)) return false;
        if (!PropOptions(r, p)) return false;
        lv.props.push_back(p);
        return true;
    }
    if (kw == "scatter") {
        ScatterSource s;
        s.prop.line = r.line();
        s.seed = unsigned(r.line()) * 7919u + unsigned(lv.number + 1) * 104729u;
        if (!r.Count(9) || !SetFamily(r, a[1], s.prop)) return false;
        if (!r.Arg(2, s.from) || !r.Arg(3, s.to) || !r.Arg(4, s.step) || !r.Arg(5, s.zMin) ||
            !r.Arg(6, s.zMax) || !r.Arg(7, s.scaleMin) || !r.Arg(8, s.scaleMax))
            return false;
        if (!(s.step > 0.05f)) return r.Fail("scatter step must be above 0.05");
        // Set before PropOptions so that detail= can replace it.
        s.prop.detail = 3;
        if (!PropOptions(r, s.prop)) return false;
        lv.scatters.push_back(s);
        return true;
    }
    if (kw == "box" || kw == "platform") {
        BoxSource b;
        b.line = r.line();
        b.platform = kw == "platform";
        b.material = b.platform ? 1 : 3;
        if (!r.Count(4) || !r.Arg(1, b.x) || !r.Arg(2, b.width)) return false;
        // A platform is given by its top, so the bottom is worked out: top 3 with the default
        // thickness 0.4 gives y 2.6 and height 0.4. y= is not asked for here and is refused, as
        // thick= is for a box.
        if (b.platform) {
            float top = 0, thick = 0.4f;
            if (!r.Arg(3, top) || !r.Opt("thick", thick)) return false;
            b.onGround = false;
            b.y = top - thick;
            b.height = thick;
        } else {
            if (!r.Arg(3, b.height)) return false;
            // This y is absolute, unlike the y= of a prop, which is measured from the terrain.
            if (r.Has("y")) {
                b.onGround = false;
                if (!r.Opt("y", b.y)) return false;
            }
        }
        if (!r.Opt("material", b.material) || !r.Opt("inset", b.inset) || !r.Opt("look", b.look) ||
            !r.Opt("rail", b.rail))
            return false;
        if ((!b.look.empty() && !ImageName(r, b.look)) || (!b.rail.empty() && !ImageName(r, b.rail)))
            return false;
        lv.boxes.push_back(b);
        return true;
    }
    if (kw == "solid" || kw == "building") {
        if (!r.Count(3) || !ImageName(r, a[1])) return false;
        const gamedata::Prop* prop = FindProp(a[1]);
        PropSource p;
        p.line = r.line();
        p.file = a[1];
        p.detail = 0;
        p.fade = kw == "building";
        p.z = p.fade ? 23.6f : 25.3f; // buildings in front of the soldiers, obstacles just behind them
        if (!r.Arg(2, p.x) || !r.Opt("scale", p.scale) || !r.Opt("z", p.z)) return false;
        if (!PropOptions(r, p)) return false;
        lv.props.push_back(p);
        // The box copies its place from the prop once the options are read, so y= or at= moves
        // both. An image 4 wide and 3 high at scale 1.5 gets a box 5.4 wide and 4.275 high. A
        // building never asks for material=, so it is refused there.
        if (kw == "solid") {
            BoxSource b;
            b.line = r.line();
            b.x = p.x;
            b.width = prop->width * p.scale * 0.9f; // the drawn outline is a little inside the image
            b.height = prop->height * p.scale * 0.95f;
            b.onGround = p.onGround;
            b.y = p.y;
            b.material = 1;
            if (!r.Opt("material", b.material)) return false;
            lv.boxes.push_back(b);
        }
        return true;
    }
    // Both waves share one list and are told apart by secondWave.
    if (kw == "bot" || kw == "bot2") {
        BotSource b;
        b.line = r.line();
        b.secondWave = kw == "bot2";
        if (!r.Count(3) || !r.Arg(1, b.x) || !r.Arg(2, b.type)) return false;
        if (!r.Opt("d", b.dir) || !r.Opt("p", b.standStill) || !r.Opt("v", b.notice) || !r.Opt("g", b.drop) ||
            !r.Opt("y", b.y))
            return false;
        lv.bots.push_back(b);
        return true;
    }
    if (kw == "pickup") {
        PickupSource p;
        p.line = r.line();
        if (!r.Count(3) || !r.Arg(1, p.x)) return false;
        p.kind = PickupKind(a[2]);
        if (p.kind < 0) return r.Fail("unknown pickup " + a[2]);
        if (!r.Opt("y", p.y)) return false;
        lv.pickups.push_back(p);
        return true;
    }
    if (kw == "popup") {
        PopupSource p;
        if (!r.Count(4) || !r.Arg(1, p.left) || !r.Arg(2, p.right)) return false;
        p.tex = a[3];
        if (!platform::IsConfinedRelativePath(p.tex))
            return r.Fail("pop-up name leaves the game folder: " + p.tex);
        lv.popups.push_back(p);
        return true;
    }
    return r.Fail("unknown statement " + kw);
}

} // namespace

// Adds to the level as passed in, without clearing it. Blank and comment lines are counted too, so
// the number in a message matches the text.
bool ParseLevel(std::string_view text, const std::string& name, LevelSource& level, std::string& error) {
    std::istringstream in{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (const auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        Statement st = Split(line);
        // Reached when a line starts with an option, as in v=2 flip. Stopping here lets Statement1
        // rely on a[0].
        if (st.args.empty()) {
            if (st.options.empty() && st.flags.empty()) continue;
            error = name + ":" + std::to_string(number) + ": statement without a keyword";
            return false;
        }
        Reader r(name, number, std::move(st), error);
        if (!Statement1(r, level) || !r.AllUsed()) return false;
    }
    // The default is -1, so this catches a missing level statement and a negative number alike.
    if (level.number < 0) {
        error = name + ": no level number";
        return false;
    }
    return true;
}

} // namespace content::levels
