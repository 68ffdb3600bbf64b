#pragma once
// Settings (config.ini) and the level catalogue (lvl\global.zqi), read once at start-up.

// Reads both files below gameDir into the settings globals and levelInfo; missing or unparsable
// values keep their defaults, silently.
void WczytajUstawienia();
