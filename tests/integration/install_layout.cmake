# The player's files of an installed game in the XDG folders and of a portable one beside it; --help and
# --version.
blotvale_scripted_checks(install_layout ${CMAKE_CURRENT_LIST_DIR}/install_layout_test.sh
  ${CMAKE_CURRENT_LIST_DIR}/frontend_levels 400
  installed_uses_xdg_folders portable_copy_keeps_files_beside_it read_only_settings_move_to_xdg command_line)
set_tests_properties(integration.install_layout.command_line PROPERTIES
  ENVIRONMENT "BLOTVALE_VERSION=${PROJECT_VERSION}")
