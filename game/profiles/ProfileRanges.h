#pragma once
// The range of every profile field the game acts on. A damaged file of the right size can hold anything;
// brought into range when read, a value can neither leave the player dead at the start nor pick an image
// or level that does not exist.
#include <string>
#include <vector>

struct Profile;

// Clamps the fields of one profile; returns one line per field changed ("difficulty 7 -> 3").
std::vector<std::string> ClampProfileFields(Profile& profile);
