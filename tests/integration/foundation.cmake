# The real game binary driven by its harness options.
set(FOUNDATION_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/foundation_test.sh)
foreach(check repeatable_trace window_and_log damaged_profiles state_walk close_quits window_too_large
    missing_game_dir quiet_without_sound_device profile_out_of_range absurd_values)
  add_test(NAME integration.foundation.${check}
    COMMAND bash ${FOUNDATION_SCRIPT} ${check} $<TARGET_FILE:blotvale> ${BLOTVALE_DIST_DIR})
  set_tests_properties(integration.foundation.${check} PROPERTIES TIMEOUT 300
    ENVIRONMENT "ALSOFT_DRIVERS=null")
endforeach()
