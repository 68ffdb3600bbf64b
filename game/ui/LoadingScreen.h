#pragma once
// The loading picture shown while a level is built or freed.

// Finds the picture's images once the base texture set is loaded.
void ResolveLoadingImages();
// One complete frame of the loading picture; the two disc images alternate per picture. Calls within
// 40 ms of the last picture draw nothing (loading would otherwise spend most of its time presenting).
void DrawLoadingFrame();
