# The launcher: its rules in the unit tests, its window built under Xvfb, the real program under Xvfb
# driven with xdotool.
pkg_check_modules(LAUNCHER_GLIB REQUIRED IMPORTED_TARGET glib-2.0)
target_link_libraries(unit_tests PRIVATE blotvale_launcher_core PkgConfig::LAUNCHER_GLIB)

add_executable(launcher_window_tests ${CMAKE_CURRENT_LIST_DIR}/integration/launcher_window_test.cpp)
target_link_libraries(launcher_window_tests PRIVATE blotvale_launcher_window GTest::gtest_main)
target_compile_definitions(launcher_window_tests PRIVATE BLOTVALE_DIST_DIR="${BLOTVALE_DIST_DIR}")
blotvale_warnings(launcher_window_tests)
add_test(NAME integration.launcher.window COMMAND xvfb-run -a $<TARGET_FILE:launcher_window_tests>)
set_tests_properties(integration.launcher.window PROPERTIES TIMEOUT 60)

set(LAUNCHER_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/integration/launcher_test.sh)
foreach(check settings_and_start display_choice writes_only_what_was_set keyboard game_beside_launcher_only read_only_config_moves_to_home dark_theme double_start
    controls installed language see_through)
  add_test(NAME integration.launcher.${check}
    COMMAND bash ${LAUNCHER_SCRIPT} ${check} $<TARGET_FILE:launcher> ${BLOTVALE_DIST_DIR})
  set_tests_properties(integration.launcher.${check} PROPERTIES TIMEOUT 120)
endforeach()
