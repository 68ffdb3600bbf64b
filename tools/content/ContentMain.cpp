// blotvale-content: draws the game's images, writes its data files (and, when built with it, its
// sounds) into a game folder, deterministically.
#include "AppIcon.h"
#include "Canvas.h"
#include "ContactSheet.h"
#include "ImageFiles.h"
#include "Jobs.h"
#include "Texts.h"

#include "gamedata/DesktopIds.h"

#ifdef BLOTVALE_CONTENT_AUDIO
#include "audio/AudioContent.h"
#endif
#ifdef BLOTVALE_CONTENT_LEVELS
#include "levels/LevelContent.h"
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// The worker uses this both to shrink billboard art and to check the result, so the two agree.
constexpr int kBillboardMargin = 2;

// An empty path means that output was not asked for, and an empty filter means no image is left
// out.
struct Options {
    std::string out;
    std::string contentDir = BLOTVALE_CONTENT_SOURCE_DIR;
    std::string contactSheet;
    std::string filter;
    std::string icons;
    bool audio = true;
    bool figuresOnly = false;
};

int Usage() {
    std::fprintf(stderr, "usage: blotvale-content --out DIR [--content DIR] [--contact-sheet FILE.png] "
                         "[--only TEXT] [--figures] [--no-audio] "
                         "[--icons DIR]\n");
    return 2;
}

// Fails on an unknown option, a missing value or a command line that names no output at all; main
// answers each with the usage text and exit code 2.
bool ParseArgs(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the next argument whatever it looks like, and moves the loop's index past it so
        // that it is not read as an option too.
        const auto value = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        if (a == "--out") {
            if (!value(o.out)) return false;
        } else if (a == "--content") {
            if (!value(o.contentDir)) return false;
        } else if (a == "--contact-sheet") {
            if (!value(o.contactSheet)) return false;
        } else if (a == "--only") {
            if (!value(o.filter)) return false;
        } else if (a == "--icons") {
            if (!value(o.icons)) return false;
        } else if (a == "--figures") {
            o.figuresOnly = true;
        } else if (a == "--no-audio") {
            o.audio = false;
        } else {
            return false;
        }
    }
    return !o.out.empty() || !o.contactSheet.empty() || !o.icons.empty();
}

} // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!ParseArgs(argc, argv, opt)) return Usage();
    const auto start = std::chrono::steady_clock::now();
    // The desktop's icons live outside the game folder: the install rules take them from their own.
    if (!opt.icons.empty()) {
        std::string error;
        if (!content::WriteAppIcons(opt.icons, gamedata::kIconName, error)) {
            std::fprintf(stderr, "blotvale-content: %s\n", error.c_str());
            return 1;
        }
        // Icons need neither the texts nor the catalogue, so a run that asks for nothing else ends
        // here.
        if (opt.out.empty() && opt.contactSheet.empty()) return 0;
    }

    content::Texts texts;
    std::string error;
    // Require runs only once Load has succeeded, and either one leaves its message in error.
    if (!texts.Load(opt.contentDir, error) || !texts.Require(error)) {
        std::fprintf(stderr, "blotvale-content: %s\n", error.c_str());
        return 1;
    }
    // The catalogue is filled and filtered before any thread starts. After that it is only read,
    // which is why the workers use it without a lock.
    content::Catalogue cat;
    content::AddSoldierImages(cat);
    content::AddMenuImages(cat, texts);
    content::AddLogoImages(cat, texts);
    content::AddHudImages(cat);
    content::AddEffectImages(cat);
    content::AddPickupImages(cat);
    content::AddMapImages(cat, texts);
    content::AddPropImages(cat);
    content::AddLandImages(cat);
    content::AddTextImages(cat, texts);
    content::AddTitleImages(cat, texts);
    content::AddTutorialImages(cat, texts);
    content::AddControlImages(cat);
    content::AddDataFiles(cat);
    content::AddLauncherImages(cat);
    if (!opt.filter.empty())
        std::erase_if(cat.images, [&](const content::ImageJob& j) {
            // Comma-separated parts of file names; an image matching any of them stays.
            for (size_t at = 0; at <= opt.filter.size();) {
                // For "hud,menu" the first turn tests "hud" and moves to 4; the second finds no
                // comma, takes the end at 8, tests "menu" and moves to 9, which ends the loop.
                // Empty parts are skipped, since they would match every path.
                const size_t comma = std::min(opt.filter.find(',', at), opt.filter.size());
                if (comma > at && j.path.find(opt.filter.substr(at, comma - at)) != std::string::npos)
                    return false;
                at = comma + 1;
            }
            return true;
        });

    // Stays empty when only a contact sheet is wanted, and the steps below take that as a sign to
    // write nothing into a game folder.
    const std::string outDir = opt.out.empty() ? std::string() : opt.out + "/";
    std::atomic<bool> failed{false};
    std::mutex mutex;
    std::string firstError;
    // Called from several threads. Only the first message is kept; later ones leave it alone, and
    // main reads it after all threads have been joined.
    const auto fail = [&](const std::string& e) {
        std::lock_guard lock(mutex);
        if (!failed.exchange(true)) firstError = e;
    };

#ifdef BLOTVALE_CONTENT_AUDIO
    // Sound is made beside the images and only in a full run, as a filter means just some images
    // are wanted. The thread keeps its own error text because main goes on using the shared one.
    std::thread audio;
    if (opt.audio && !outDir.empty() && opt.filter.empty())
        audio = std::thread([&] {
            std::string e;
            if (!content::GenerateAudio(opt.out, e)) fail("audio: " + e);
        });
#endif

    // Largest images first so the cores finish together.
    std::vector<size_t> order(cat.images.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Sorts indices rather than the jobs themselves, and images of equal area keep their catalogue
    // order.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return cat.images[a].width * cat.images[a].height > cat.images[b].width * cat.images[b].height;
    });
    std::map<std::string, content::Image> drawn;
    std::atomic<size_t> next{0};
    const auto worker = [&] {
        // The atomic increment hands each index to exactly one worker. A worker stops when it
        // draws a number past the end, so big and small jobs even out without a fixed split.
        for (size_t k; (k = next++) < order.size();) {
            const content::ImageJob& job = cat.images[order[k]];
            content::Canvas canvas(job.width, job.height);
            if (job.billboard) {
                // The art is drawn a little inside the image, leaving the margin clear.
                const double w = job.width, h = job.height, m = kBillboardMargin;
                // Maps the job's full area into the inset one. For a width of 256 the scale is 252
                // / 256, so x 0 lands on 2 and x 256 on 254, and the draw code need not know about
                // the margin.
                cairo_translate(canvas.cr(), m, m);
                cairo_scale(canvas.cr(), (w - 2 * m) / w, (h - 2 * m) / h);
            }
            job.draw(canvas.cr());
            // A cairo context keeps its first error and ignores later drawing, so one check after
            // the job covers all of its calls.
            if (cairo_status(canvas.cr()) != CAIRO_STATUS_SUCCESS) {
                fail(job.path + ": " + cairo_status_to_string(cairo_status(canvas.cr())));
                return;
            }
            content::Image img = canvas.ToImage();
            if (job.billboard && !img.HasClearMargin(kBillboardMargin)) {
                // Every offending image is named, not only the first.
                std::fprintf(stderr, "%s: the art reaches the image's edge\n", job.path.c_str());
                fail("billboard art must keep " + std::to_string(kBillboardMargin) +
                     " transparent pixels around it");
                // Goes on to the next job, unlike the other failures, which end this worker.
                continue;
            }
            std::string e;
            if (!outDir.empty() && !content::WriteImageFile(outDir + job.path, img, job.dds, e)) {
                fail(e);
                return;
            }
            // Images are held in memory only when the sheet needs them. The move comes last
            // because the file has to be written from img first, and the lock is needed since a
            // map cannot take inserts from several threads at once.
            if (!opt.contactSheet.empty()) {
                std::lock_guard lock(mutex);
                drawn.emplace(job.path, std::move(img));
            }
        }
    };
    // The library may report 0 when it cannot tell the number of cores.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < cores; ++i)
        threads.emplace_back(worker);
    // From here on no worker is running, so drawn is complete and main can read it without the
    // lock.
    for (auto& t : threads)
        t.join();
    // Data files belong to a full run; a filtered one redraws its images and leaves the rest of
    // the folder as it was.
    if (!failed && !outDir.empty() && opt.filter.empty()) {
        for (const auto& f : cat.files)
            if (!content::WriteTextFile(outDir + f.path, f.text, error)) fail(error);
        std::error_code ec;
        // A folder that already exists is not an error here.
        std::filesystem::create_directories(outDir + "profiles", ec);
        if (ec) fail("cannot create " + outDir + "profiles: " + ec.message());
    }
#ifdef BLOTVALE_CONTENT_LEVELS
    // The level compiler checks the images its levels name, so it runs once they are written.
    if (!failed && !outDir.empty() && opt.filter.empty() && !content::GenerateLevels(opt.out, error))
        fail("levels: " + error);
#endif
#ifdef BLOTVALE_CONTENT_AUDIO
    // Must come before the last look at failed, so that an audio error counts, and before the
    // thread object goes away, since destroying one that is still joinable ends the program.
    if (audio.joinable()) audio.join();
#endif
    // Comes after both joins so that a failure anywhere earlier skips the sheet.
    if (!failed && !opt.contactSheet.empty() &&
        !content::WriteContactSheet(opt.contactSheet, drawn, error, opt.figuresOnly))
        fail(error);
    if (failed) {
        std::fprintf(stderr, "blotvale-content: %s\n", firstError.c_str());
        return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("blotvale-content: %zu images, %zu data files in %.1f s\n", cat.images.size(),
                cat.files.size(), seconds);
    return 0;
}
