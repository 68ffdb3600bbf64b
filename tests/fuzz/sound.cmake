# The WAV reader's fuzz target. The replay runs it on generated damaged files with the normal compiler
# (a CTest test); the real libFuzzer binary needs clang: configure with clang and -DBLOTVALE_FUZZ=ON,
# or run tests/fuzz/build-wav-fuzzer.sh.
add_executable(wav_fuzz_replay ${CMAKE_CURRENT_LIST_DIR}/wav_fuzz.cpp ${CMAKE_CURRENT_LIST_DIR}/wav_fuzz_replay.cpp)
target_link_libraries(wav_fuzz_replay PRIVATE blotvale_wav)
blotvale_warnings(wav_fuzz_replay)
add_test(NAME sound.wav_fuzz_replay COMMAND wav_fuzz_replay)
set_tests_properties(sound.wav_fuzz_replay PROPERTIES LABELS "sound;fuzz")

option(BLOTVALE_FUZZ "Build the libFuzzer targets (needs clang)" OFF)
if(BLOTVALE_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  # libFuzzer steers by the coverage of the reader itself, so the library is instrumented too; everything
  # that links it then needs the sanitizer runtimes.
  target_compile_options(blotvale_wav PRIVATE -fsanitize=fuzzer-no-link,address,undefined
    -fno-sanitize-recover=undefined)
  target_link_options(blotvale_wav INTERFACE -fsanitize=address,undefined)
  add_executable(wav_fuzz ${CMAKE_CURRENT_LIST_DIR}/wav_fuzz.cpp)
  target_link_libraries(wav_fuzz PRIVATE blotvale_wav)
  target_compile_options(wav_fuzz PRIVATE -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
  target_link_options(wav_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
  blotvale_warnings(wav_fuzz)
endif()
