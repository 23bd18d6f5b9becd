# SPDX-License-Identifier: MIT
# What `cmake --install` puts where, in a Debian-like layout, and the .deb CPack builds from it.
set(quorvik_id org.quorvik.Quorvik)
set(quorvik_pkg ${CMAKE_CURRENT_SOURCE_DIR}/packaging)

install(TARGETS quorvik RUNTIME DESTINATION ${QUORVIK_INSTALL_GAMESDIR})
install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/data/ DESTINATION ${QUORVIK_INSTALL_DATADIR})
install(FILES ${quorvik_pkg}/${quorvik_id}.desktop DESTINATION share/applications)
install(FILES ${quorvik_pkg}/${quorvik_id}.metainfo.xml DESTINATION share/metainfo)
foreach(size IN ITEMS 16 32 48 64 128 256)
  install(FILES ${quorvik_pkg}/icons/hicolor/${size}x${size}/apps/${quorvik_id}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()

# Manual pages and the changelog go in compressed, reproducibly (no name or time in the header).
set(quorvik_gz ${CMAKE_CURRENT_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${quorvik_gz})
foreach(pair IN ITEMS "quorvik.6|quorvik.6.gz" "changelog|changelog.Debian.gz")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 source)
  list(GET pair 1 target)
  add_custom_command(OUTPUT ${quorvik_gz}/${target}
                     COMMAND gzip -9n -c ${quorvik_pkg}/${source} > ${quorvik_gz}/${target}
                     DEPENDS ${quorvik_pkg}/${source})
  list(APPEND quorvik_compressed ${quorvik_gz}/${target})
endforeach()
add_custom_target(quorvik_compressed_docs ALL DEPENDS ${quorvik_compressed})
install(FILES ${quorvik_gz}/quorvik.6.gz DESTINATION share/man/man6)
install(FILES ${quorvik_gz}/changelog.Debian.gz DESTINATION share/doc/quorvik)
install(FILES ${quorvik_pkg}/copyright DESTINATION share/doc/quorvik)
install(FILES ${quorvik_pkg}/lintian-overrides DESTINATION share/lintian/overrides RENAME quorvik)

# The .deb: `cpack -G DEB` in a release build. Its dependencies are read off the libraries the program
# links (dpkg-shlibdeps), so they follow whatever the build machine's Debian provides.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvik)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The packaging's own revision: bumped with a new entry in packaging/changelog when only the packaging changes.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_PACKAGE_VENDOR "The Quorvik developers")
set(QUORVIK_MAINTAINER "The Quorvik developers <maintainers@quorvik.org>" CACHE STRING "The package's maintainer")
set(CPACK_PACKAGE_CONTACT "${QUORVIK_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "fantasy role-playing game on an early-1980s home computer")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Lead a party of up to three adventurers through towns, forests and dungeons,\nfight turn by turn on small battlefields and grow with every level, all on a\ndrawn console of sixteen colours above a keypad of nine buttons.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
