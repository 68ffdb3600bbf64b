/*
 * Turns the numbered level sources into finished level folders, several levels at a time.
 * GenerateLevels fills in default options and hands over to GenerateLevelsWith, whose threads draw
 * level numbers from one shared counter and call BuildOne for each. BuildOne takes a level through
 * reading, parsing, compiling, writing the folder, optional plots and validation, in that order,
 * and stops at the first step that fails. Results go into vectors with one slot per level, which
 * are read only after the threads have joined.
 */
#include "LevelContent.h"

#include "LevelBuild.h"
#include "LevelImages.h"
#include "LevelParser.h"
#include "LevelWriters.h"
#include "Plot.h"
#include "Validator.h"
#include "View.h"
#include "engine/formats/LandscapeFormat.h"
#include "gamedata/BaseTextures.h"
#include "gamedata/Props.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#ifndef BLOTVALE_LEVEL_SOURCES
#error "BLOTVALE_LEVEL_SOURCES must name the folder of the level sources"
#endif

namespace content {
namespace levels {
namespace {

namespace fs = std::filesystem;

// A file that fails to open leaves the stream in a failed state, so the write does nothing and the
// single check after it covers both cases. error is set only on failure, so a chain of writes
// keeps its first message.
bool WriteBytes(const fs::path& path, const void* data, std::size_t size, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), std::streamsize(size));
    if (!out) error = "cannot write " + path.string();
    return bool(out);
}
bool WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes, std::string& error) {
    return WriteBytes(path, bytes.data(), bytes.size(), error);
}
bool WriteText(const fs::path& path, const std::string& text, std::string& error) {
    return WriteBytes(path, text.data(), text.size(), error);
}

bool WriteLevelFolder(const CompiledLevel& lv, const fs::path& dir, std::string& error) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        error = "cannot create " + dir.string();
        return false;
    }
    // The chain stops at the first write that fails, so error names that file and the later ones
    // stay as they were on disk.
    bool ok = WriteText(dir / "info.zqi", FormatInfo(lv.info), error) &&
              WriteBytes(dir / "merged.obj", EncodeObjects(lv.objects), error) &&
              WriteBytes(dir / "collision.obj", EncodeBoxes(lv.boxes), error) &&
              WriteBytes(dir / "land.zql", engine::formats::EncodeLandscape(lv.land), error) &&
              WriteText(dir / "textures", FormatTextureList(lv.textures), error) &&
              WritePixels((dir / "tex.bmp").string(), PaintColourMap(lv), error) &&
              WritePixels((dir / "detail_land.jpg").string(), PaintDetail(lv), error) &&
              WritePixels((dir / "sky.jpg").string(), PaintSky(lv), error);
    // The optional files are written when the level has what they hold and removed otherwise, so a level
    // compiled over an older one never keeps that one's pickups, bots or hints.
    const auto optional = [&](bool wanted, const char* name, const auto& write) {
        // After a failure nothing more is written or removed, and error keeps the message it
        // already has.
        if (!ok) return;
        if (wanted) {
            ok = write(dir / name);
            return;
        }
        std::error_code ignored; // nothing to remove is the usual case
        fs::remove(dir / name, ignored);
    };
    optional(lv.water, "water.dds",
             [&](const fs::path& f) { return WritePixels(f.string(), PaintWater(lv), error); });
    optional(!lv.pickups.empty(), "goodies.zqi",
             [&](const fs::path& f) { return WriteText(f, FormatPickups(lv.pickups), error); });
    // A level whose bots all come in the second wave still gets this file, with an empty list, so
    // cpu2.zqi is not written without it.
    optional(!lv.bots.empty() || !lv.secondWave.empty(), "cpu.zqi",
             [&](const fs::path& f) { return WriteText(f, FormatBots(lv.bots), error); });
    optional(!lv.secondWave.empty(), "cpu2.zqi",
             [&](const fs::path& f) { return WriteText(f, FormatBots(lv.secondWave), error); });
    optional(!lv.popups.empty(), "popup.zqi",
             [&](const fs::path& f) { return WriteText(f, FormatPopups(lv.popups), error); });
    return ok;
}

// Images under gfx/ come from the art generator. When it has not run into this folder yet, the level
// is checked against the tables the art is drawn from.
FileCheck MakeFileCheck(const fs::path& dist) {
    // Looked up once, when the check is made, and captured by value together with dist, because
    // the returned function outlives this call.
    const bool artPresent = fs::exists(dist / "gfx" / "ratio.zqi");
    return [dist, artPresent](const std::string& rel) {
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test. Paths outside gfx/ are looked up on disk whether or not the art is there.
        if (artPresent || rel.rfind("gfx/", 0) != 0) return fs::exists(dist / rel);
        const std::string name = rel.substr(4);
        if (std::any_of(std::begin(gamedata::kProps), std::end(gamedata::kProps),
                        [&](const gamedata::Prop& p) { return p.file == name; }))
            return true;
        // Pop-up images have one path per language, and a match in either language is enough.
        for (const auto& popup : gamedata::kPopupImages)
            for (const char* lang : {"pl", "eng"})
                if (rel == gamedata::PopupImagePath(popup, lang)) return true;
        return false;
    };
}

std::string Summary(const CompiledLevel& lv) {
    // The set sorts the types and drops repeats across both waves: types 7, 2 and 7 print as
    // "2,7".
    std::set<int> types;
    for (const auto* wave : {&lv.bots, &lv.secondWave})
        for (const auto& b : *wave)
            types.insert(b.type);
    std::string t;
    for (int ty : types)
        t += (t.empty() ? "" : ",") + std::to_string(ty);
    int stations = 0;
    for (const auto& p : lv.pickups)
        stations += p.kind == 10;
    // snprintf cuts an overlong line to fit, so a very long title shortens the summary but cannot
    // overrun the buffer.
    char line[256];
    std::snprintf(line, sizeof line,
                  "level %2d %-22s %-11s x %4.0f..%4.0f  objects %5zu boxes %3zu bots %2zu+%2zu types %-9s "
                  "pickups %2zu (stations %d)%s%s%s%s",
                  lv.number, lv.title.c_str(), lv.mood->name.data(), double(lv.startX), double(lv.endX),
                  lv.objects.size(), lv.boxes.size(), lv.bots.size(), lv.secondWave.size(), t.c_str(),
                  lv.pickups.size(), stations, lv.ctf ? " ctf" : "", lv.snowing ? " snow" : "",
                  lv.night ? " night" : "", lv.water ? " water" : "");
    return line;
}

bool BuildOne(int n, const GenerateOptions& opt, std::string& summary, std::string& error) {
    char name[32];
    // Source names pad the number to two digits while the output folder does not: level 3 is read
    // from level03.lvl and written to lvl/level3.
    std::snprintf(name, sizeof name, "level%02d.lvl", n);
    const fs::path sourcePath = fs::path(opt.sourceDir) / name;
    std::ifstream in(sourcePath, std::ios::binary);
    if (!in) {
        error = "cannot read " + sourcePath.string();
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    LevelSource source;
    if (!ParseLevel(text.str(), name, source, error)) return false;
    // Catches a source saved under another level's number. The folder takes its name from n but
    // the image seeds use the number in the source, so the two must agree.
    if (source.number != n) {
        error = std::string(name) + ": says it is level " + std::to_string(source.number);
        return false;
    }
    CompiledLevel lv;
    if (!CompileLevel(source, lv, error)) return false;
    const fs::path dist(opt.distDir);
    if (!WriteLevelFolder(lv, dist / "lvl" / ("level" + std::to_string(n)), error)) return false;
    if (!opt.plotDir.empty()) {
        // The side view, and the colour map as the landscape wears it, for review.
        const fs::path plots(opt.plotDir);
        const std::string stem = "level" + std::to_string(n);
        if (!WritePlot(lv, (plots / (stem + ".png")).string(), error) ||
            !WritePixels((plots / (stem + "_ground.png")).string(), PaintColourMap(lv), error) ||
            !WritePixels((plots / (stem + "_sky.png")).string(), PaintSky(lv), error) ||
            !WriteView(lv, (plots / (stem + "_view.png")).string(), error))
            return false;
    }
    // Validation comes after the folder is written because the file check looks at the disk. A
    // level that fails here has already replaced its folder's contents.
    const auto problems = ValidateLevel(lv, MakeFileCheck(dist));
    if (!problems.empty()) {
        // Every problem goes into one message, separated by semicolons, so a single run shows all
        // that is wrong with the level.
        error = std::string(name) + ": " + problems.front();
        for (std::size_t i = 1; i < problems.size(); ++i)
            error += "; " + problems[i];
        return false;
    }
    summary = Summary(lv);
    return true;
}

} // namespace

bool GenerateLevelsWith(const GenerateOptions& opt, std::string& summary, std::string& error) {
    if (!opt.plotDir.empty()) {
        std::error_code ec;
        fs::create_directories(opt.plotDir, ec);
    }
    std::vector<std::string> summaries(kLevelCount), errors(kLevelCount);
    // One state per level: 0 failed, 1 built, 2 skipped because of opt.only. The elements are char
    // because threads write neighbouring slots at once, which the packed bits of vector<bool>
    // would not allow.
    std::vector<char> ok(kLevelCount, 0);
    std::atomic<int> next{0};
    const auto work = [&] {
        // The atomic increment hands each number to exactly one thread. A thread stops once its
        // number reaches kLevelCount, so slow levels do not hold up the others.
        for (int n = next++; n < kLevelCount; n = next++)
            ok[n] = opt.only >= 0 && n != opt.only ? 2 : BuildOne(n, opt, summaries[n], errors[n]);
    };
    // hardware_concurrency may return 0 when the count is unknown; the lower bound turns that into
    // one thread.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> pool;
    // Counting starts at 1 because the calling thread does a share of the work itself.
    for (unsigned i = 1; i < threads; ++i)
        pool.emplace_back(work);
    work();
    for (auto& t : pool)
        t.join();
    summary.clear();
    // Going through the slots in level order makes the result independent of thread timing: the
    // reported error is that of the lowest failing level, and summary then holds the lines of the
    // levels before it.
    for (int n = 0; n < kLevelCount; ++n) {
        if (!ok[n]) {
            error = errors[n];
            return false;
        }
        if (ok[n] == 1) summary += summaries[n] + "\n";
    }
    return true;
}

} // namespace levels

bool GenerateLevels(const std::string& distDir, std::string& error) {
    std::string summary;
    // The empty plot folder turns plots off and -1 selects all levels; the values follow the field
    // order of GenerateOptions.
    return levels::GenerateLevelsWith({BLOTVALE_LEVEL_SOURCES, distDir, {}, -1}, summary, error);
}

} // namespace content
