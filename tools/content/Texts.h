#pragma once
// The game's own words in both languages, read from content/text/<lang>.txt: "key = text" lines,
// '#' starts a comment line, UTF-8.
#include <map>
#include <string>
#include <string_view>

namespace content {

class Texts {
  public:
    bool Load(const std::string& contentDir, std::string& error);
    // The text of key in lang; an unknown key yields "?" (Require catches gaps before drawing).
    const std::string& Get(std::string_view lang, std::string_view key) const;
    // Fails naming the first key some language lacks: the text parts, level lines, pop-ups and titles.
    bool Require(std::string& error) const;

  private:
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> byLang_;
};

} // namespace content
