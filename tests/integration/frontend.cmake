# The front end in the real game: the whole path from the intro to play and back driven by the pointer at
# both screen sizes, the intro's clock, game over and the campaign's end from prepared profiles, and
# pictures of every screen in both languages.
set(FRONTEND_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/frontend_test.sh)
set(FRONTEND_FIXTURES ${CMAKE_CURRENT_LIST_DIR}/frontend_levels)
foreach(check walkthrough intro_clock endings pictures real_clicks)
  add_test(NAME integration.frontend.${check}
    COMMAND bash ${FRONTEND_SCRIPT} ${check} $<TARGET_FILE:blotvale> $<TARGET_FILE:blotvale-levels>
      ${BLOTVALE_DIST_DIR} ${FRONTEND_FIXTURES})
  set_tests_properties(integration.frontend.${check} PROPERTIES TIMEOUT 1200 ENVIRONMENT "ALSOFT_DRIVERS=null")
endforeach()
