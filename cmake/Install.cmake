# Install rules and the Debian package. An installed game keeps its programs in bin/ and its shipped,
# read-only data in share/blotvale/; the player's files (config.ini, profiles/, debug.log) are made at
# run time and never shipped. The build's dist/ folder stays the portable game folder.
include(GNUInstallDirs)

set(BLOTVALE_RELEASE_DATE 2026-12-18)
set(BLOTVALE_RELEASE_TIME "Fri, 18 Dec 2026 09:00:00 +0000")
set(BLOTVALE_MAINTAINER "The Blotvale developers <blotvale@blotvale.example>")
set(BLOTVALE_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
set(BLOTVALE_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
set(BLOTVALE_DATA_DIRS gfx lvl sfx)

install(TARGETS blotvale RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A name as plain as "launcher" must not land in a shared bin/; the launcher starts the game beside it
# whatever its own name.
install(PROGRAMS $<TARGET_FILE:launcher> DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME blotvale-launcher)
# install(PROGRAMS) is never stripped by itself; --strip and the package strip it here.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND \"${CMAKE_STRIP}\" \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/blotvale-launcher\")
endif()")

foreach(dir ${BLOTVALE_DATA_DIRS})
  install(DIRECTORY ${BLOTVALE_DIST_DIR}/${dir} DESTINATION ${CMAKE_INSTALL_DATADIR}/blotvale)
endforeach()

install(FILES ${BLOTVALE_PACKAGING_DIR}/blotvale.desktop ${BLOTVALE_PACKAGING_DIR}/blotvale-launcher.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${BLOTVALE_ICON_DIR}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

configure_file(${BLOTVALE_PACKAGING_DIR}/blotvale.metainfo.xml.in ${BLOTVALE_PACKAGING_OUT}/blotvale.metainfo.xml
  @ONLY)
install(FILES ${BLOTVALE_PACKAGING_OUT}/blotvale.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Manual pages and the changelog go compressed, as Debian keeps them; gzip -n leaves no time stamp in.
foreach(page blotvale.6 blotvale-launcher.6 changelog)
  configure_file(${BLOTVALE_PACKAGING_DIR}/${page} ${BLOTVALE_PACKAGING_OUT}/${page} @ONLY)
  execute_process(COMMAND gzip -9nf ${BLOTVALE_PACKAGING_OUT}/${page} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
install(FILES ${BLOTVALE_PACKAGING_OUT}/blotvale.6.gz ${BLOTVALE_PACKAGING_OUT}/blotvale-launcher.6.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${BLOTVALE_PACKAGING_DIR}/copyright ${BLOTVALE_PACKAGING_OUT}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/blotvale)

# cpack -G DEB in the build folder: blotvale_VERSION_ARCH.deb installing into /usr (programs in /usr/games).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME blotvale)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Blotvale developers")
set(CPACK_PACKAGE_CONTACT ${BLOTVALE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "side-view paintball shooter against bots")
# CPack puts the summary above the description and indents its lines as Debian wants.
set(CPACK_PACKAGE_DESCRIPTION "Your soldier walks a three-dimensional level seen from the side: run, jump,
duck, aim with the mouse and fire paintballs at bots that patrol, dodge and
shoot back. A campaign from the tutorial to the last mission, free play of
every level, four profiles, gamepads and rebindable controls, in English and
Polish. It runs without a graphics card too.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs link come from dpkg-shlibdeps; OpenAL is opened at run time (the game plays
# silently without it), so only recommended.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS libopenal1)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/DebianGamesDir.cmake)
include(CPack)
