# Medals from a real game: a fixture level won, the medals file written, read by the next start, and the
# medals shown on the end-of-mission overlay and the level selection in a real window.
blotvale_scripted_checks(medals ${CMAKE_CURRENT_LIST_DIR}/medals_test.sh ${CMAKE_CURRENT_LIST_DIR}/player_levels 900
  won_level_kept)
