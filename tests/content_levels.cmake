# The level compiler's tests live in the unit binary; the library joins it here.
if(NOT TARGET content_levels)
  add_subdirectory(${CMAKE_SOURCE_DIR}/tools/content/levels ${CMAKE_BINARY_DIR}/tools/content/levels)
endif()
target_link_libraries(unit_tests PRIVATE content_levels)
