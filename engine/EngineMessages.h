#pragma once
// The engine's own log lines, in the language the program chose for its messages.
#include <string_view>

namespace engine {

enum class MessageLanguage { Polish, English };

enum class EngineMessage {
    WindowFailed,
    ScreenModeFailed,
    GammaFailed,
    ShaderFailed,
    ShaderLinkFailed,
    TooMany3DObjects,
    TextureLoadFailed,
    TextureCreateFailed,
    FontLoadFailed,
    ScreenshotFailed,
    RenderSurfaceFailed,
    PartsDescriptionFailed,
    HeightMapDamaged,
    TextureKeyTaken,
    TexturePixelBudget,
    PadsUnavailable,
    PadMappingsFailed,
    PadConnected,
    PadDisconnected,
    Count
};

// The line's words; a detail (a path, an error) follows them where the line gives one.
std::string_view MessageText(EngineMessage message, MessageLanguage language);

} // namespace engine
