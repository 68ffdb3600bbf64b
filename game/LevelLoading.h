#pragma once
// A level's lifetime: its textures, then its objects; unloading in the reverse order.

// Loads the texture set of level n. Returns false (with the reason in the log and on screen) when the
// level cannot be used.
bool LoadLevelTex(int n);
void UnLoadLevelTex(int n);
// Builds level n; false when it could not be built, and then nothing of it remains.
bool LoadLevel(int n);
void UnLoadLevel();
bool LevelLoaded();
