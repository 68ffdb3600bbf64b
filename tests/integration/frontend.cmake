# The front end in the real game: the whole path from the intro to play and back driven by the pointer at
# both screen sizes, the intro's clock, game over and the campaign's end from prepared profiles, and
# pictures of every screen in both languages, and every screen at the common screen shapes.
blotvale_scripted_checks(frontend ${CMAKE_CURRENT_LIST_DIR}/frontend_test.sh ${CMAKE_CURRENT_LIST_DIR}/frontend_levels 1200
  walkthrough intro_clock endings pictures real_clicks shapes)
