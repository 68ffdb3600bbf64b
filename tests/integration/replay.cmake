# Replays in the real game: a run saved by the game's own recording and watched again alike, in the same
# program and the next; the watch's controls by keys, pad and pointer; the level selection's watch; refused
# files; the ghost; pictures.
blotvale_scripted_checks(replay ${CMAKE_CURRENT_LIST_DIR}/replay_test.sh ${CMAKE_SOURCE_DIR}/tests/integration/hud_levels 900
  watched_as_played controls from_level_selection refused ghost pictures)
