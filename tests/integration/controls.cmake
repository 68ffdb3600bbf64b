# The whole game by the keyboard alone and by a pad alone, and keys of the player's choosing.
blotvale_scripted_checks(controls ${CMAKE_CURRENT_LIST_DIR}/controls_test.sh ${CMAKE_CURRENT_LIST_DIR}/frontend_levels 900
  keys_tutorial pad_tutorial)
blotvale_scripted_checks(controls ${CMAKE_CURRENT_LIST_DIR}/controls_test.sh ${CMAKE_CURRENT_LIST_DIR}/player_levels 600
  rebound_keys)
