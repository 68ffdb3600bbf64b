# Paintballs against bots and bots against the player in the real game: scripted runs on small
# fixture levels made by the level compiler.
set(COMBAT_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/combat_test.sh)
set(COMBAT_FIXTURES ${CMAKE_CURRENT_LIST_DIR}/combat_levels)
foreach(check one_ball_kills_rookie veteran_takes_five bot_ball_hurts_player free_mode_death_restarts
    campaign_death_costs_a_life played_for_real)
  add_test(NAME integration.combat.${check}
    COMMAND bash ${COMBAT_SCRIPT} ${check} $<TARGET_FILE:blotvale> $<TARGET_FILE:blotvale-levels>
      ${BLOTVALE_DIST_DIR} ${COMBAT_FIXTURES})
  set_tests_properties(integration.combat.${check} PROPERTIES TIMEOUT 600 ENVIRONMENT "ALSOFT_DRIVERS=null")
endforeach()
