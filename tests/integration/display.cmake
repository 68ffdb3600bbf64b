# The game's window resized and switched to and from full screen while it runs (Xvfb, xdotool).
set(DISPLAY_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/display_test.sh)
foreach(check resize desktop_default alt_enter alt_enter_menu)
  add_test(NAME integration.display.${check}
    COMMAND bash ${DISPLAY_SCRIPT} ${check} $<TARGET_FILE:blotvale> ${BLOTVALE_DIST_DIR})
  set_tests_properties(integration.display.${check} PROPERTIES TIMEOUT 300 ENVIRONMENT "ALSOFT_DRIVERS=null")
endforeach()
