#pragma once
// A level's folder, made once from the level's number: every loader of the level takes the names and
// paths of its files from here.
#include <string>
#include <string_view>

struct LevelFolder {
    int number = 0;

    // "lvl\level<N>\<file>", as the data and the messages name it.
    std::string Name(std::string_view file) const;
    // The file's path in the data folder.
    std::string File(std::string_view file) const;
};
