#pragma once
// What follows from the size of the screen: the display metrics, the field of view, the layout scales
// and the full-screen surfaces. Start-up calls it once; a window that changes size calls it again.

// Reads the screen's size from the engine and (re)makes everything sized by it. False when the
// surfaces could not be made at the screen's size (the post-processing must then stay off).
bool ApplyScreenSize();
