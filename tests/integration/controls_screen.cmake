# The controls screen: a key rebound by keys alone, saved and played with; pictures in both languages.
blotvale_scripted_checks(controls_screen ${CMAKE_CURRENT_LIST_DIR}/controls_screen_test.sh
  ${CMAKE_CURRENT_LIST_DIR}/player_levels 600 rebind_by_keys pictures)
