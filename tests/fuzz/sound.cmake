# The WAV reader's fuzz target. The replay runs it on generated damaged files with the normal compiler
# (a CTest test); the corpus replay and the libFuzzer binary come from blotvale_fuzz_target.
add_executable(wav_fuzz_replay ${CMAKE_CURRENT_LIST_DIR}/wav_fuzz.cpp ${CMAKE_CURRENT_LIST_DIR}/wav_fuzz_replay.cpp)
target_link_libraries(wav_fuzz_replay PRIVATE blotvale_wav)
blotvale_warnings(wav_fuzz_replay)
add_test(NAME sound.wav_fuzz_replay COMMAND wav_fuzz_replay)
set_tests_properties(sound.wav_fuzz_replay PROPERTIES LABELS "sound;fuzz")

blotvale_fuzz_target(wav ${CMAKE_CURRENT_LIST_DIR}/wav_fuzz.cpp blotvale_wav)
