# The campaign won by the level driver, from a new profile to the campaign-end screen (about 1.5 minutes).
blotvale_scripted_checks(campaign ${CMAKE_CURRENT_LIST_DIR}/campaign_test.sh ${CMAKE_CURRENT_LIST_DIR}/combat_levels 900
  won_from_new_profile)
