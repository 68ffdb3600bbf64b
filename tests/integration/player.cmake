# The player's soldier in the real game: scripted runs on small fixture levels made by the level
# compiler, and walks through every shipped level.
set(PLAYER_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/player_test.sh)
set(PLAYER_FIXTURES ${CMAKE_CURRENT_LIST_DIR}/player_levels)
foreach(check walk_and_pickups jump duck wall underside_and_platform bullet_time capture_the_flag levels)
  add_test(NAME integration.player.${check}
    COMMAND bash ${PLAYER_SCRIPT} ${check} $<TARGET_FILE:blotvale> $<TARGET_FILE:blotvale-levels>
      ${BLOTVALE_DIST_DIR} ${PLAYER_FIXTURES})
  set_tests_properties(integration.player.${check} PROPERTIES TIMEOUT 1500 ENVIRONMENT "ALSOFT_DRIVERS=null")
endforeach()
