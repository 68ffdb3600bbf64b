# Frame paths that must not allocate, checked in programs of their own: each counts every C++ allocation
# it makes.
add_executable(pad_frame_alloc_test ${CMAKE_CURRENT_SOURCE_DIR}/alloc/pad_frame_alloc_test.cpp)
target_link_libraries(pad_frame_alloc_test PRIVATE blotvale_game GTest::gtest_main)
blotvale_warnings(pad_frame_alloc_test)
gtest_discover_tests(pad_frame_alloc_test DISCOVERY_MODE PRE_TEST TEST_PREFIX "alloc."
  PROPERTIES ENVIRONMENT "BLOTVALE_HEADLESS_MESSAGES=1")
