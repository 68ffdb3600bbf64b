# The launcher: its rules in the unit tests, the real window under Xvfb driven with xdotool.
target_link_libraries(unit_tests PRIVATE blotvale_launcher_core)

set(LAUNCHER_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/integration/launcher_test.sh)
foreach(check settings_and_start keyboard game_beside_launcher_only unwritable_config)
  add_test(NAME integration.launcher.${check}
    COMMAND bash ${LAUNCHER_SCRIPT} ${check} $<TARGET_FILE:launcher> ${BLOTVALE_DIST_DIR})
  set_tests_properties(integration.launcher.${check} PROPERTIES TIMEOUT 120)
endforeach()
