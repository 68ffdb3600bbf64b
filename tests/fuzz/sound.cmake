# The WAV reader's fuzz target. The replay runs it on generated damaged files with the normal compiler
# (a CTest test); the real libFuzzer binary needs clang: configure with clang and -DBLOTVALE_FUZZ=ON,
# or run tests/fuzz/build-wav-fuzzer.sh.
add_executable(wav_fuzz_replay ${CMAKE_CURRENT_LIST_DIR}/wav_fuzz.cpp ${CMAKE_CURRENT_LIST_DIR}/wav_fuzz_replay.cpp
  ${CMAKE_SOURCE_DIR}/game/sound/WavReader.cpp)
target_include_directories(wav_fuzz_replay PRIVATE ${CMAKE_SOURCE_DIR})
blotvale_warnings(wav_fuzz_replay)
add_test(NAME sound.wav_fuzz_replay COMMAND wav_fuzz_replay)
set_tests_properties(sound.wav_fuzz_replay PROPERTIES LABELS "sound;fuzz")

option(BLOTVALE_FUZZ "Build the libFuzzer targets (needs clang)" OFF)
if(BLOTVALE_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  add_executable(wav_fuzz ${CMAKE_CURRENT_LIST_DIR}/wav_fuzz.cpp ${CMAKE_SOURCE_DIR}/game/sound/WavReader.cpp)
  target_include_directories(wav_fuzz PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_options(wav_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(wav_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
  blotvale_warnings(wav_fuzz)
endif()
