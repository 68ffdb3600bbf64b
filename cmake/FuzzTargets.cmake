# libFuzzer targets. Every target is also replayed over its committed seed corpus (tests/fuzz/corpus/NAME)
# by an ordinary build, so an input that once crashed stays a test. The fuzzers themselves need clang:
# configure a build folder of their own with -DBLOTVALE_FUZZ=ON (tests/fuzz/run-fuzzer.sh does it).
option(BLOTVALE_FUZZ "Build the libFuzzer targets (needs clang)" OFF)
if(BLOTVALE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "BLOTVALE_FUZZ needs clang (-DCMAKE_CXX_COMPILER=clang++)")
  endif()
  # libFuzzer steers by the coverage of the readers themselves, so all our code is instrumented.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
    -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

set(BLOTVALE_FUZZ_CORPUS_DIR ${CMAKE_SOURCE_DIR}/tests/fuzz/corpus)
set(BLOTVALE_FUZZ_REPLAY_SOURCE ${CMAKE_SOURCE_DIR}/tests/fuzz/CorpusReplay.cpp)

# blotvale_fuzz_target(NAME SOURCE LIBRARY...): NAME_corpus_replay and the CTest test fuzz.NAME over the corpus,
# and with BLOTVALE_FUZZ the libFuzzer binary NAME_fuzz.
function(blotvale_fuzz_target name source)
  add_executable(${name}_corpus_replay ${source} ${BLOTVALE_FUZZ_REPLAY_SOURCE})
  target_link_libraries(${name}_corpus_replay PRIVATE ${ARGN})
  target_include_directories(${name}_corpus_replay PRIVATE ${CMAKE_SOURCE_DIR})
  blotvale_warnings(${name}_corpus_replay)
  add_test(NAME fuzz.${name} COMMAND ${name}_corpus_replay ${BLOTVALE_FUZZ_CORPUS_DIR}/${name})
  set_tests_properties(fuzz.${name} PROPERTIES LABELS fuzz ENVIRONMENT "BLOTVALE_HEADLESS_MESSAGES=1")
  if(BLOTVALE_FUZZ)
    add_executable(${name}_fuzz ${source})
    target_link_libraries(${name}_fuzz PRIVATE ${ARGN})
    target_include_directories(${name}_fuzz PRIVATE ${CMAKE_SOURCE_DIR})
    target_link_options(${name}_fuzz PRIVATE -fsanitize=fuzzer)
    blotvale_warnings(${name}_fuzz)
  endif()
endfunction()
