#pragma once
// The base texture set: menus, logos, cursors, HUD, the soldiers' body parts, smoke. Loaded once.
void LoadBaseTextures();
