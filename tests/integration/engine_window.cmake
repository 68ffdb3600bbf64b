# A real window under Xvfb: draws through the OpenGL back end and checks the screenshot's pixels.
add_executable(engine_window_check ${CMAKE_CURRENT_LIST_DIR}/engine_window_check.cpp)
target_link_libraries(engine_window_check PRIVATE blotvale_engine PkgConfig::STB)
blotvale_warnings(engine_window_check)
find_program(BLOTVALE_XVFB_RUN xvfb-run)
if(BLOTVALE_XVFB_RUN)
  add_test(NAME engine_window
    COMMAND ${BLOTVALE_XVFB_RUN} -a -s "-screen 0 1280x1024x24" $<TARGET_FILE:engine_window_check>
            ${CMAKE_CURRENT_BINARY_DIR}/engine_window.png)
endif()
