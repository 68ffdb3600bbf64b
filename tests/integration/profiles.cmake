# Saving the profiles from real games: two games on one folder, and what killed saves leave behind.
blotvale_scripted_checks(profiles ${CMAKE_CURRENT_LIST_DIR}/profiles_test.sh ${CMAKE_CURRENT_LIST_DIR}/combat_levels 300
  two_games_one_folder stale_temporaries_removed)
