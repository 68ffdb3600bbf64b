#pragma once
// The frames-per-second number in the top-left corner, drawn with a built-in vector font so it needs no
// font file.

namespace engine {

void DrawFpsOverlay(float fps);

} // namespace engine
