# Fuzz targets of the readers of outside data beyond the engine's and the sound's own (see
# cmake/FuzzTargets.cmake): pictures, the height map, level tables, INI files, texture lists, the
# profiles and medals files, text-part XML, the --script parser and replay
# files.
blotvale_fuzz_target(image ${CMAKE_CURRENT_LIST_DIR}/image_fuzz.cpp blotvale_engine)
blotvale_fuzz_target(land ${CMAKE_CURRENT_LIST_DIR}/land_fuzz.cpp blotvale_engine)
blotvale_fuzz_target(text_parts ${CMAKE_CURRENT_LIST_DIR}/text_parts_fuzz.cpp blotvale_engine)
foreach(name level_tables ini_files texture_list profiles medals script replay)
  blotvale_fuzz_target(${name} ${CMAKE_CURRENT_LIST_DIR}/${name}_fuzz.cpp blotvale_game)
endforeach()
