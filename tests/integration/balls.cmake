# Paintballs and the tutorial's practice targets in the real game: one scripted run through level 0.
add_test(NAME integration.balls.tutorial
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/balls_test.sh $<TARGET_FILE:blotvale> ${BLOTVALE_DIST_DIR})
set_tests_properties(integration.balls.tutorial PROPERTIES TIMEOUT 600 ENVIRONMENT "ALSOFT_DRIVERS=null")
