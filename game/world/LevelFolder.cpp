/*
 * Builds each name from the number on demand; File passes Name's result through DataPath.
 */
#include "game/world/LevelFolder.h"

#include "game/GameState.h"

std::string LevelFolder::Name(std::string_view file) const {
    return "lvl\\level" + std::to_string(number) + "\\" + std::string(file);
}

std::string LevelFolder::File(std::string_view file) const {
    return DataPath(Name(file));
}
