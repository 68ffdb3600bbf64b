# The world of every shipped level in the real game: loading without missing files, and pictures.
set(WORLD_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/world_test.sh)
foreach(check levels_load_clean relative_game_dir bad_level_returns pictures render_scale)
  add_test(NAME integration.world.${check}
    COMMAND bash ${WORLD_SCRIPT} ${check} $<TARGET_FILE:blotvale> ${BLOTVALE_DIST_DIR})
  set_tests_properties(integration.world.${check} PROPERTIES TIMEOUT 900 ENVIRONMENT "ALSOFT_DRIVERS=null")
endforeach()
