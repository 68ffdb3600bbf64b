# The engine's fuzz targets, replayed without libFuzzer: built-in seeds and deterministic mutations, or the
# files and folders given on the command line.
add_executable(engine_dds_fuzz_replay ${CMAKE_CURRENT_LIST_DIR}/dds_fuzz.cpp
  ${CMAKE_CURRENT_LIST_DIR}/engine_fuzz_replay.cpp)
target_link_libraries(engine_dds_fuzz_replay PRIVATE blotvale_engine)
blotvale_warnings(engine_dds_fuzz_replay)
add_test(NAME engine_dds_fuzz_replay COMMAND engine_dds_fuzz_replay)

blotvale_fuzz_target(dds ${CMAKE_CURRENT_LIST_DIR}/dds_fuzz.cpp blotvale_engine)
