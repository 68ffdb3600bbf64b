/*
 * Looks up the wording of a log line by using the message's enum value as an index into one
 * constant table, then picks the Polish or the English column. The table's length and order are
 * proved at compile time, so the lookup needs no search. The views returned point into string
 * literals: they stay valid for the whole run and nothing is allocated.
 */
#include "engine/EngineMessages.h"

#include <cstddef>

namespace engine {

namespace {

struct Words {
    EngineMessage message;
    std::string_view polish, english;
};

// A row that ends in a space expects the caller to append a detail, as PadConnected does; one
// without, such as PadDisconnected, stands alone. Keep the trailing space in both languages.
constexpr Words kWords[] = {
    {EngineMessage::WindowFailed, "Nie mozna otworzyc okna - brak obrazu",
     "Cannot open the window - no picture"},
    {EngineMessage::ScreenModeFailed, "Nie mozna ustawic trybu ekranu: ", "Cannot set the screen mode: "},
    {EngineMessage::GammaFailed, "Nie mozna ustawic gammy: ", "Cannot set the gamma: "},
    {EngineMessage::ShaderFailed, "Blad shadera: ", "Shader error: "},
    {EngineMessage::ShaderLinkFailed, "Blad linkowania shadera", "Shader link error"},
    {EngineMessage::TooMany3DObjects, "Za duzo obiektow 3D w klatce, pominieto ",
     "Too many 3-D objects in the frame, skipped "},
    {EngineMessage::TextureLoadFailed, "Nie mozna wczytac tekstury: ", "Cannot load texture: "},
    {EngineMessage::TextureCreateFailed, "Nie mozna utworzyc tekstury: ", "Cannot create texture: "},
    {EngineMessage::FontLoadFailed, "Nie mozna wczytac czcionki: ", "Cannot load font: "},
    {EngineMessage::ScreenshotFailed, "Nie mozna zapisac zrzutu ekranu: ", "Cannot save the screenshot: "},
    {EngineMessage::RenderSurfaceFailed, "Nie mozna utworzyc rendersurface ",
     "Cannot create a render surface "},
    {EngineMessage::PartsDescriptionFailed,
     "Nie mozna wczytac opisu czesci: ", "Cannot load the parts description: "},
    {EngineMessage::HeightMapDamaged,
     "Nieuzywalna mapa wysokosci, teren plaski: ", "Height map unusable, flat ground: "},
    {EngineMessage::TextureKeyTaken,
     "Klucz tekstury nalezy do innego zestawu, odrzucono: ", "Texture key belongs to another set, refused: "},
    {EngineMessage::TexturePixelBudget, "Przekroczony limit pikseli zestawu tekstur, odrzucono: ",
     "Texture set's pixel budget exceeded, refused: "},
    {EngineMessage::PadsUnavailable, "Pady niedostepne: ", "Pads unavailable: "},
    {EngineMessage::PadMappingsFailed, "Nie mozna wczytac mapowan padow: ", "Cannot read the pad mappings: "},
    {EngineMessage::PadConnected, "Podlaczono pad: ", "Pad connected: "},
    {EngineMessage::PadDisconnected, "Odlaczono pad", "Pad disconnected"},
};

// The length is compared first because the loop alone would accept a table that lacks its last
// rows. The loop then catches misplaced ones: with PadConnected (17) and PadDisconnected (18)
// swapped, it fails at i = 17.
constexpr bool InOrder() {
    if (std::size(kWords) != static_cast<std::size_t>(EngineMessage::Count)) return false;
    for (std::size_t i = 0; i < std::size(kWords); ++i)
        if (static_cast<std::size_t>(kWords[i].message) != i) return false;
    return true;
}
static_assert(InOrder(), "one entry per message, in the enum's order");

} // namespace

std::string_view MessageText(EngineMessage message, MessageLanguage language) {
    const auto i = static_cast<std::size_t>(message);
    // Count, or a number cast to the enum from outside its range, gives an empty view; a negative
    // one becomes a huge index and is caught too.
    if (i >= std::size(kWords)) return {};
    return language == MessageLanguage::English ? kWords[i].english : kWords[i].polish;
}

} // namespace engine
