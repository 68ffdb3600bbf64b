#pragma once
// The 3-D world is drawn into game.renderSurface at a share of the screen's size (render_scale, or chosen
// as the game runs) and scaled up to the screen once, by the overlay's compose; the 2-D stays at full size.

// (Re)makes the world's surface (and the glow's, for its lower band) for the screen size and the scale in
// force; safe to call again (a new screen size). False when no surface of that size could be made.
bool MakeSceneSurface();
// Whether the world is drawn through the surface this frame (otherwise straight into the window).
bool SceneSurfaceInUse();
// A level has started: the chosen scale is kept, the level's first frames are not judged.
void SceneScaleLevelStarted();
// Before a level frame draws: judges the frame before it (when that was a level frame too) and, when the
// scale is chosen as the game runs and that changes it, makes the surface anew.
void UpdateSceneScale();
