#pragma once
// What a level maker switches on with debug=1: markers over the player, the bots and the collision boxes,
// and a console of the frame's numbers.
void DrawDebugMarkers();
void DrawDebugConsole();
