# Source rules the compiler does not check: include directions, unique file names, clang-format.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(BLOTVALE_SOURCE_RULES ${CMAKE_CURRENT_LIST_DIR}/guards/source_rules.py)
foreach(rule includes basenames)
  add_test(NAME guards.${rule} COMMAND ${Python3_EXECUTABLE} ${BLOTVALE_SOURCE_RULES} ${rule}
    --root ${CMAKE_SOURCE_DIR})
endforeach()
add_test(NAME guards.source_rules_self_test
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/guards/source_rules_test.py)
add_test(NAME guards.clang_format COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/format-check.sh)
set_tests_properties(guards.includes guards.basenames guards.source_rules_self_test guards.clang_format
  PROPERTIES LABELS guards)
