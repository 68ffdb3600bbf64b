#pragma once
// The four status panels with their rows of cubes, the score, and the running power-ups.
void DrawStatusPanels();
