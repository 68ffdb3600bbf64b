# Run by CPack on the staged package: Debian keeps the programs of a game in /usr/games (lintian holds a
# package in section games to it). The data stays at ../share/blotvale from the programs, as from bin/.
set(usr ${CPACK_TEMPORARY_DIRECTORY}/usr)
if(EXISTS ${usr}/bin)
  file(RENAME ${usr}/bin ${usr}/games)
endif()
