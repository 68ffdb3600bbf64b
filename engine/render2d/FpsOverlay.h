#pragma once
// The frames-per-second number in the top-left corner, drawn with a built-in vector font so it needs no
// font file.

namespace tv {

void DrawFpsOverlay(float fps);

} // namespace tv
