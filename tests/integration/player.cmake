# The player's soldier in the real game: scripted runs on small fixture levels made by the level
# compiler, and walks through every shipped level.
blotvale_scripted_checks(player ${CMAKE_CURRENT_LIST_DIR}/player_test.sh ${CMAKE_CURRENT_LIST_DIR}/player_levels 1500
  walk_and_pickups jump duck wall underside_and_platform bullet_time capture_the_flag levels pause_with_fire_held
  play_apart_from_drawing)
