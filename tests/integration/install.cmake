# The installed game: install rules, the Debian package, the windows' class.
set(INSTALL_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/install_test.sh)
foreach(check layout package window_class)
  add_test(NAME integration.install.${check}
    COMMAND bash ${INSTALL_SCRIPT} ${check} ${CMAKE_BINARY_DIR} ${BLOTVALE_DIST_DIR})
  set_tests_properties(integration.install.${check} PROPERTIES TIMEOUT 600)
endforeach()
# Each installs the whole build, so none runs beside another.
set_tests_properties(integration.install.layout integration.install.package PROPERTIES RESOURCE_LOCK install)
