#pragma once
// The 2-D pass of a playing frame: the composed 3-D picture and everything drawn over it.
void DrawOverlay();
