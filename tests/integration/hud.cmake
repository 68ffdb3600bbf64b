# The HUD, hints and end-of-mission overlay in the real game: scripted runs on fixture levels checked by
# their trace, and their pictures in a real window at two sizes.
set(HUD_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/hud_test.sh)
set(HUD_FIXTURES ${CMAKE_CURRENT_LIST_DIR}/hud_levels)
foreach(check stage campaign low_health night_and_debug capture_the_flag)
  add_test(NAME integration.hud.${check}
    COMMAND bash ${HUD_SCRIPT} ${check} $<TARGET_FILE:blotvale> $<TARGET_FILE:blotvale-levels>
      ${BLOTVALE_DIST_DIR} ${HUD_FIXTURES})
  set_tests_properties(integration.hud.${check} PROPERTIES TIMEOUT 1200 ENVIRONMENT "ALSOFT_DRIVERS=null")
endforeach()
