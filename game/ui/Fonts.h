#pragma once
// The pre-drawn text images and the score font: every word and number the game shows comes from them.
#include <cstdint>
#include <string_view>

// In the order of gamedata::kTextPartsFiles.
enum class TextSet { ScoreFont, Info0, Info1, MenuText1, MenuText2 };

// Loads the five images (in the language of the settings) and their part descriptions. A missing or
// damaged description is logged naming the file; its set then draws nothing.
void LoadFonts();
void UnloadFonts();

// The named part's cell centred on (x, y), scaled. An unknown name draws nothing and
// is logged once, naming the file and the part.
void DrawTextPart(std::string_view name, uint32_t colour, TextSet set, float x, float y, float scale);
// Digits (or any characters the set has parts for) from (x, y), the first at the left.
void DrawFontText(std::string_view text, TextSet set, float x, float y, float scale);
