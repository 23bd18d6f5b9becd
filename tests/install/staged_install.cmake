# SPDX-License-Identifier: MIT
# Installs the build into STAGE and checks what a packager ships: every file in its place, the
# desktop entry and the AppStream data valid, and the installed game running headless from
# elsewhere with the installed data.
file(REMOVE_RECURSE ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${STAGE}/usr
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()

set(id org.quorvik.Quorvik)
foreach(file IN ITEMS games/quorvik share/games/quorvik/palette.json share/games/quorvik/scene.json
                      share/applications/${id}.desktop share/metainfo/${id}.metainfo.xml
                      share/icons/hicolor/16x16/apps/${id}.png share/icons/hicolor/256x256/apps/${id}.png
                      share/man/man6/quorvik.6.gz share/doc/quorvik/copyright share/doc/quorvik/changelog.Debian.gz)
  if(NOT EXISTS ${STAGE}/usr/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/must_pass.cmake)

must_pass(${DESKTOP_FILE_VALIDATE} ${STAGE}/usr/share/applications/${id}.desktop)
must_pass(${APPSTREAMCLI} validate --no-net ${STAGE}/usr/share/metainfo/${id}.metainfo.xml)

set(game ${STAGE}/usr/games/quorvik)
must_pass(${game} --version)
if(NOT output STREQUAL "quorvik ${VERSION}\n")
  message(FATAL_ERROR "--version printed '${output}'")
endif()

# From a folder with nothing of the game in it, without --data: the installed data must be found.
set(elsewhere ${STAGE}/elsewhere)
file(MAKE_DIRECTORY ${elsewhere})
execute_process(COMMAND ${game} --headless --frames 3 --user-dir ${elsewhere}/user --screenshot shot.png
                WORKING_DIRECTORY ${elsewhere} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT EXISTS ${elsewhere}/shot.png)
  message(FATAL_ERROR "the installed game did not run from elsewhere (${rc}): ${err}")
endif()

# Moved away from its data, it says where it looked instead of failing on a missing palette.
file(COPY ${game} DESTINATION ${elsewhere}/alone)
execute_process(COMMAND ${elsewhere}/alone/quorvik --headless --frames 1 WORKING_DIRECTORY ${elsewhere}
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "QUORVIK_DATA")
  message(FATAL_ERROR "a game without its data ran or did not say why (${rc}): ${err}")
endif()
