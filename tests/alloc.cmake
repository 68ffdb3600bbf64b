# Frame paths that must not allocate, checked in programs of their own: each counts every C++ allocation
# it makes.
add_executable(pad_frame_alloc_test ${CMAKE_CURRENT_SOURCE_DIR}/alloc/pad_frame_alloc_test.cpp)
target_link_libraries(pad_frame_alloc_test PRIVATE blotvale_game GTest::gtest_main)
blotvale_warnings(pad_frame_alloc_test)
gtest_discover_tests(pad_frame_alloc_test DISCOVERY_MODE PRE_TEST TEST_PREFIX "alloc."
  PROPERTIES ENVIRONMENT "BLOTVALE_HEADLESS_MESSAGES=1")

add_executable(hint_frame_alloc_test ${CMAKE_CURRENT_SOURCE_DIR}/alloc/hint_frame_alloc_test.cpp)
target_include_directories(hint_frame_alloc_test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/unit)
target_compile_definitions(hint_frame_alloc_test PRIVATE BLOTVALE_DIST_DIR="${BLOTVALE_DIST_DIR}")
target_link_libraries(hint_frame_alloc_test PRIVATE blotvale_game GTest::gtest_main)
blotvale_warnings(hint_frame_alloc_test)
if(TARGET content) # the cards and the controls' pictures come from the data tree
  add_dependencies(hint_frame_alloc_test content)
endif()
gtest_discover_tests(hint_frame_alloc_test DISCOVERY_MODE PRE_TEST TEST_PREFIX "alloc."
  PROPERTIES ENVIRONMENT "BLOTVALE_HEADLESS_MESSAGES=1")

add_executable(replay_frame_alloc_test ${CMAKE_CURRENT_SOURCE_DIR}/alloc/replay_frame_alloc_test.cpp)
target_link_libraries(replay_frame_alloc_test PRIVATE blotvale_game GTest::gtest_main)
blotvale_warnings(replay_frame_alloc_test)
gtest_discover_tests(replay_frame_alloc_test DISCOVERY_MODE PRE_TEST TEST_PREFIX "alloc."
  PROPERTIES ENVIRONMENT "BLOTVALE_HEADLESS_MESSAGES=1")
