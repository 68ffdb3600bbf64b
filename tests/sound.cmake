# Sound: the OpenAL binding, the WAV reader and the sound system, tested against the real OpenAL Soft
# (its wave writer stands in for a sound card). The sound sources are compiled into the test on their
# own, so these tests build and run whatever state the rest of the game is in.
set(BLOTVALE_SOUND_SOURCES
  ${CMAKE_SOURCE_DIR}/game/openal.cpp
  ${CMAKE_SOURCE_DIR}/game/WavReader.cpp
  ${CMAKE_SOURCE_DIR}/game/zqoal.cpp
  ${CMAKE_SOURCE_DIR}/game/SoundSystem.cpp
  ${CMAKE_SOURCE_DIR}/game/SoundSystemPlay.cpp)

# Stand-in libraries for a missing device and for a context that fails.
add_library(fake_openal_nodevice MODULE ${CMAKE_CURRENT_SOURCE_DIR}/sound/FakeOpenAL.cpp)
target_compile_definitions(fake_openal_nodevice PRIVATE FAKE_NO_DEVICE)
add_library(fake_openal_nocontext MODULE ${CMAKE_CURRENT_SOURCE_DIR}/sound/FakeOpenAL.cpp)
foreach(fake fake_openal_nodevice fake_openal_nocontext)
  blotvale_warnings(${fake})
endforeach()

file(GLOB BLOTVALE_SOUND_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/sound/*.cpp)
list(REMOVE_ITEM BLOTVALE_SOUND_TEST_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/sound/FakeOpenAL.cpp)
add_executable(sound_tests ${BLOTVALE_SOUND_TEST_SOURCES} ${BLOTVALE_SOUND_SOURCES})
target_include_directories(sound_tests PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/sound)
target_link_libraries(sound_tests PRIVATE blotvale_platform GTest::gtest)
target_compile_definitions(sound_tests PRIVATE
  FAKE_OPENAL_NODEVICE="$<TARGET_FILE:fake_openal_nodevice>"
  FAKE_OPENAL_NOCONTEXT="$<TARGET_FILE:fake_openal_nocontext>")
add_dependencies(sound_tests fake_openal_nodevice fake_openal_nocontext)
blotvale_warnings(sound_tests)
gtest_discover_tests(sound_tests DISCOVERY_MODE PRE_TEST TEST_PREFIX "sound."
  PROPERTIES ENVIRONMENT "BLOTVALE_HEADLESS_MESSAGES=1" LABELS sound)
