# The data-tree test reads what the content tool wrote, so the tree is generated before it runs.
if(TARGET content)
  target_link_libraries(unit_tests PRIVATE pugixml::pugixml)
  add_dependencies(unit_tests content)
endif()
