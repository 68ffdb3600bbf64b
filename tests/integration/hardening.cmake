# The game fed damaged or foreign settings, profiles and level values: a clear message and a running game
# (or a clean exit), never a crash, a hang or a game running unseen.
set(HARDENING_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/hardening_test.sh)
foreach(check window_too_large missing_game_dir quiet_without_sound_device profile_out_of_range absurd_values)
  add_test(NAME integration.hardening.${check}
    COMMAND bash ${HARDENING_SCRIPT} ${check} $<TARGET_FILE:blotvale> ${BLOTVALE_DIST_DIR})
  set_tests_properties(integration.hardening.${check} PROPERTIES TIMEOUT 300
    ENVIRONMENT "ALSOFT_DRIVERS=null;BLOTVALE_HEADLESS_MESSAGES=1")
endforeach()
