#pragma once
// The list of images the tool draws: each family of art adds its jobs; main runs them on all cores.
#include "ImageFiles.h"
#include "Paint.h"
#include "Texts.h"

#include <cairo.h>
#include <functional>
#include <string>
#include <vector>

namespace content {

struct ImageJob {
    std::string path; // relative to the output folder, '/' separated
    int width = 0, height = 0;
    std::function<void(cairo_t*)> draw; // draws into a cleared width x height canvas
    DdsChoice dds = DdsChoice::Auto;
    bool billboard = false; // drawn in the world: must keep a transparent margin
};

// A data file written as it stands (INI, XML).
struct TextFile {
    std::string path;
    std::string text;
};

struct Catalogue {
    std::vector<ImageJob> images;
    std::vector<TextFile> files;
    void Add(std::string path, int w, int h, std::function<void(cairo_t*)> draw,
             DdsChoice dds = DdsChoice::Auto) {
        images.push_back({std::move(path), w, h, std::move(draw), dds});
    }
    void AddBillboard(std::string path, int w, int h, std::function<void(cairo_t*)> draw) {
        images.push_back({std::move(path), w, h, std::move(draw), DdsChoice::Auto, true});
    }
};

// One function per family of images.
void AddSoldierImages(Catalogue& cat);
void AddMenuImages(Catalogue& cat, const Texts& texts);
void AddLogoImages(Catalogue& cat, const Texts& texts);
void AddHudImages(Catalogue& cat);
void AddEffectImages(Catalogue& cat);
void AddPickupImages(Catalogue& cat);
void AddMapImages(Catalogue& cat, const Texts& texts);
void AddPropImages(Catalogue& cat);
void AddLandImages(Catalogue& cat);
void AddTextImages(Catalogue& cat, const Texts& texts);
void AddTitleImages(Catalogue& cat, const Texts& texts);
void AddTutorialImages(Catalogue& cat, const Texts& texts);
void AddControlImages(Catalogue& cat);
void AddDataFiles(Catalogue& cat);
void AddLauncherImages(Catalogue& cat);

} // namespace content
