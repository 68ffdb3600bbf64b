# Paintballs against bots and bots against the player in the real game: scripted runs on small
# fixture levels made by the level compiler.
blotvale_scripted_checks(combat ${CMAKE_CURRENT_LIST_DIR}/combat_test.sh ${CMAKE_CURRENT_LIST_DIR}/combat_levels 600
  one_ball_kills_rookie veteran_takes_five bot_ball_hurts_player free_mode_death_restarts campaign_death_costs_a_life played_for_real)
