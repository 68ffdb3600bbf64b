# The 3-D engine in a real window (Xvfb, Mesa llvmpipe): a terrain with a sky and tinted billboards,
# checked pixel by pixel on the presented frame.
add_executable(engine3d_window ${CMAKE_CURRENT_LIST_DIR}/engine3d/engine3d_window.cpp)
target_link_libraries(engine3d_window PRIVATE blotvale_engine PkgConfig::STB)
blotvale_warnings(engine3d_window)
add_test(NAME integration.engine3d.window
  COMMAND xvfb-run -a -s "-screen 0 1024x768x24" $<TARGET_FILE:engine3d_window>
    ${CMAKE_CURRENT_BINARY_DIR}/engine3d_window_pictures)
set_tests_properties(integration.engine3d.window PROPERTIES TIMEOUT 120)
