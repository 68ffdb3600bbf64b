/*
 * Keeps the parts in a vector whose positions are the indexes handed to callers, with a hash map
 * from names and a 256-entry table for one-character names beside it. Loading a file empties the
 * set and passes each element through AddPart, so parts from a file and parts added by hand meet
 * the same checks.
 */
#include "engine/BitmapParts.h"

#include <pugixml.hpp>

#include "engine/core/EngineContext.h"
#include "platform/FileLimits.h"
#include "platform/RegularFile.h"

namespace engine {

BitmapParts::BitmapParts() {
    Create();
}

void BitmapParts::Create() {
    // The texture handle is left alone, so it survives a reload.
    parts_.clear();
    byName_.clear();
    byChar_.fill(-1);
}

bool BitmapParts::AddPart(const std::string& name, int x, int y, int w, int h) {
    if (name.empty() || w < 0 || h < 0 || x < 0 || y < 0) return false;
    const int index = static_cast<int>(parts_.size());
    // This comes before the push, so a duplicate leaves vector and table untouched.
    if (!byName_.try_emplace(name, index).second) return false;
    parts_.push_back(BitmapPart{name, x, y, w, h});
    // The cast matters where char is signed: a byte above 127 would become a negative index.
    if (name.size() == 1) byChar_[static_cast<unsigned char>(name[0])] = index;
    return true;
}

bool BitmapParts::LoadFromXML(const std::string& path) {
    Create();
    const std::string resolved = ResolvePath(path);
    std::string text;
    platform::FileError error = platform::FileError::None;
    pugi::xml_document doc;
    const bool read = platform::ReadRegularFile(resolved, platform::kMaxPartsDescriptionBytes, text, error);
    const pugi::xml_parse_result result =
        read ? doc.load_buffer(text.data(), text.size()) : pugi::xml_parse_result{};
    const pugi::xml_node root = doc.child("parts");
    if (!read || !result || !root) {
        Ctx().log.Say(EngineMessage::PartsDescriptionFailed, path);
        return false;
    }
    // A missing coordinate reads as -1, which AddPart refuses; that part is skipped and the load
    // still succeeds.
    for (pugi::xml_node part : root.children("part"))
        AddPart(part.attribute("name").as_string(), part.attribute("x").as_int(-1),
                part.attribute("y").as_int(-1), part.attribute("w").as_int(-1),
                part.attribute("h").as_int(-1));
    return true;
}

void BitmapParts::SetTexture(int texture) {
    texture_ = texture;
}

int BitmapParts::GetPartIndex(const std::string& name) const {
    if (name.size() == 1) return byChar_[static_cast<unsigned char>(name[0])];
    const auto it = byName_.find(name);
    return it == byName_.end() ? -1 : it->second;
}

// The pointer leads into the vector, so a later AddPart or Create can invalidate it.
const BitmapPart* BitmapParts::GetPart(int index) const {
    if (index < 0 || index >= static_cast<int>(parts_.size())) return nullptr;
    return &parts_[static_cast<size_t>(index)];
}

} // namespace engine
