#pragma once
// Shared 2-D helpers of the front end, the paint palette and the loading picture.
#include <cstdint>
#include <string>

constexpr int kPaintColorCount = 6;
extern uint32_t PaintColors[kPaintColorCount];
extern bool loadingFlip;

void InitPaintColors();

// The whole texture over the rectangle centred on (cx, cy), the colour on all four corners.
void DrawImage(const std::string& key, uint32_t color, float cx, float cy, float w, float h);
void DrawImageRotated(const std::string& key, uint32_t color, float x, float y, float angle, float w,
                      float h);
// One complete frame of the loading picture; the two disc images alternate per picture. Calls within
// 40 ms of the last picture draw nothing (loading would otherwise spend most of its time presenting).
void DrawLoadingFrame();
