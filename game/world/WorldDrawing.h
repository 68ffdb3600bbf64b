#pragma once
// Draws the level's objects far to near, with the dynamic layer (soldiers, pickups, balls, particles)
// inserted at the player's depth.
void DrawLevelObjects();
// The name tests of the drawing, on a name of up to 26 characters.
bool ObjectNameIs(const char* name, const char* wanted);
bool ObjectNameStarts(const char* name, const char* prefix);
