# The front end by keys alone: from the intro to the tutorial, the pause menu and out again, and pictures
# of the keys' focus in both languages.
blotvale_scripted_checks(menu_keys ${CMAKE_CURRENT_LIST_DIR}/menu_keys_test.sh ${CMAKE_CURRENT_LIST_DIR}/frontend_levels 600
  walkthrough pictures)
