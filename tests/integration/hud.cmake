# The HUD, hints and end-of-mission overlay in the real game: scripted runs on fixture levels checked by
# their trace, and their pictures in a real window at two sizes.
blotvale_scripted_checks(hud ${CMAKE_CURRENT_LIST_DIR}/hud_test.sh ${CMAKE_CURRENT_LIST_DIR}/hud_levels 1200
  stage campaign low_health night_and_debug capture_the_flag hint_controls)
