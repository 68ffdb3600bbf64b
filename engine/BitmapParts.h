#pragma once
// Named rectangles of one texture (text images, bitmap fonts), read from a small XML description:
//
//   <parts>
//     <part name="m1" x="0" y="0" w="512" h="32"/>
//     <part name="0" x="0" y="64" w="20" h="28"/>
//   </parts>
//
// x, y, w, h are pixels of the full-size image, from its top-left corner. Names are matched exactly
// (a bitmap font names each glyph by its character). A later part with the same name is ignored.
#include <array>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

struct BitmapPart {
    std::string name;
    int x = 0, y = 0, w = 0, h = 0;
};

class BitmapParts {
  public:
    BitmapParts();

    // Starts an empty set.
    void Create();
    // Replaces the parts with those of the file; false (and a log line) when it cannot be read.
    bool LoadFromXML(const std::string& path);
    bool AddPart(const std::string& name, int x, int y, int w, int h);
    void SetTexture(int texture);
    int GetTexture() const { return texture_; }

    // Index of the named part, -1 when there is none.
    int GetPartIndex(const std::string& name) const;
    // Index of the part named by one character, -1 when there is none.
    int GetCharIndex(unsigned char ch) const { return byChar_[ch]; }
    int GetPartCount() const { return static_cast<int>(parts_.size()); }
    const BitmapPart* GetPart(int index) const;

  private:
    std::vector<BitmapPart> parts_;
    std::array<int, 256> byChar_;
    // Names to indexes: duplicates and look-ups stay linear in a long description.
    std::unordered_map<std::string, int> byName_;
    int texture_ = 0;
};

} // namespace engine
