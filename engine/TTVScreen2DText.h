#pragma once
// Text drawn with a real font over the frame.
#include <cstdint>
#include <string>

class TTVScreen2DText {
public:
    TTVScreen2DText();
    ~TTVScreen2DText();
    TTVScreen2DText(const TTVScreen2DText&) = delete;
    TTVScreen2DText& operator=(const TTVScreen2DText&) = delete;

    // The face name is a request; an installed sans-serif stands in when it is not available.
    int CreateFont(const std::string& key, const std::string& face, int size, bool bold, bool underline,
                   bool italic, bool antialias);
    void BeginText();
    void EndText();
    void DrawText(const std::string& text, float x, float y, uint32_t color, const std::string& fontKey);
};
