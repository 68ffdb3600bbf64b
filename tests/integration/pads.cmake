# Playing with pads (SDL's virtual joysticks plugged in by the script) in the real game, on the player's
# and the fights' fixture levels.
blotvale_scripted_checks(pads ${CMAKE_CURRENT_LIST_DIR}/pads_test.sh ${CMAKE_CURRENT_LIST_DIR}/player_levels 600
  plugged_in_pad_drives unplugged_pad_pauses last_pad_used_drives right_stick_aims mapping_file)
blotvale_scripted_checks(pads ${CMAKE_CURRENT_LIST_DIR}/pads_test.sh ${CMAKE_CURRENT_LIST_DIR}/combat_levels 600
  hit_rumbles)
