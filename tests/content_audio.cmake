# The audio generator's tests live in the unit binary; the library joins it here.
if(NOT TARGET content_audio)
  add_subdirectory(${CMAKE_SOURCE_DIR}/tools/content/audio ${CMAKE_BINARY_DIR}/tools/content/audio)
endif()
target_link_libraries(unit_tests PRIVATE content_audio)
