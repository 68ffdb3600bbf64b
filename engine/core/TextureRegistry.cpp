/*
 * Hands out stable texture numbers, backed by a vector of slots, a list of freed numbers and a map
 * from lower-cased key to number. Register fills or replaces a slot, and Remove empties it for
 * reuse. Back-end textures are not destroyed here: their handles go back to the caller.
 */
#include "engine/core/TextureRegistry.h"

#include <cctype>

namespace engine {

std::string TextureRegistry::Lower(const std::string& s) {
    std::string out(s);
    for (char& ch : out)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return out;
}

int TextureRegistry::Find(const std::string& key) const {
    auto it = byKey_.find(Lower(key));
    return it == byKey_.end() ? 0 : it->second;
}

int TextureRegistry::Register(const TextureEntry& entry, uint32_t& previousHandle) {
    previousHandle = 0;
    const std::string lower = Lower(entry.key);
    // Entries with an empty key are not looked up, so each gets its own slot.
    int index = lower.empty() ? 0 : Find(lower);
    if (index != 0) {
        TextureEntry& old = entries_[static_cast<size_t>(index - 1)];
        previousHandle = old.handle;
        old = entry;
        // The copy brings the caller's flag along, so it is set again afterwards.
        old.used = true;
        return index;
    }
    if (!free_.empty()) {
        // The number freed last is reused first: after removing 2 and then 5, the next new entry
        // gets 5.
        index = free_.back();
        free_.pop_back();
    } else {
        entries_.emplace_back();
        index = static_cast<int>(entries_.size());
    }
    TextureEntry& slot = entries_[static_cast<size_t>(index - 1)];
    slot = entry;
    slot.used = true;
    if (!lower.empty()) byKey_[lower] = index;
    ++live_;
    return index;
}

const TextureEntry* TextureRegistry::Get(int index) const {
    if (index < 1 || index > static_cast<int>(entries_.size())) return nullptr;
    const TextureEntry& e = entries_[static_cast<size_t>(index - 1)];
    // The pointer refers into the vector, so a Register that grows it can leave the pointer
    // dangling.
    return e.used ? &e : nullptr;
}

uint32_t TextureRegistry::Remove(int index) {
    if (!Get(index)) return 0;
    TextureEntry& e = entries_[static_cast<size_t>(index - 1)];
    // Handle and key must be read before the slot is blanked below.
    const uint32_t handle = e.handle;
    auto it = byKey_.find(Lower(e.key));
    if (it != byKey_.end() && it->second == index) byKey_.erase(it);
    e = TextureEntry{};
    free_.push_back(index);
    --live_;
    return handle;
}

int TextureRegistry::CountOwned(int owner) const {
    int n = 0;
    for (const TextureEntry& e : entries_)
        if (e.used && e.owner == owner) ++n;
    return n;
}

std::vector<int> TextureRegistry::OwnedBy(int owner) const {
    std::vector<int> out;
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].used && entries_[i].owner == owner) out.push_back(static_cast<int>(i + 1));
    return out;
}

// Handles still held are dropped without being returned.
void TextureRegistry::Clear() {
    *this = TextureRegistry{};
}

} // namespace engine
