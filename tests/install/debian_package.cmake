# SPDX-License-Identifier: MIT
# Builds the .deb as a packager would (a release build with Debian's hardening flags, of the game alone,
# then CPack) and checks it: the control fields, where every file lands, the stripped program, and
# lintian with no error or warning. WORK keeps the release build between runs, so a second run only
# rebuilds what changed.
set(build ${WORK}/release)
set(out ${WORK}/out)
file(REMOVE_RECURSE ${out})
file(MAKE_DIRECTORY ${build} ${out})

include(${CMAKE_CURRENT_LIST_DIR}/must_pass.cmake)

# The flags Debian's own packages are built with, every hardening on: fortified, stack-protected,
# relocations read-only and bound at start.
foreach(kind IN ITEMS CPPFLAGS CXXFLAGS CFLAGS LDFLAGS)
  # From the source tree, as a package build runs: the flags map that folder's paths to ".", and stay
  # the same wherever the test runs from, so the release build is not redone for a new folder.
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${DPKG_BUILDFLAGS} --get ${kind}
                  WORKING_DIRECTORY ${SOURCE_DIR} OUTPUT_VARIABLE output COMMAND_ERROR_IS_FATAL ANY)
  string(STRIP "${output}" ${kind})
endforeach()
# Without debugging information, which CPack strips again anyway: it only makes the build slower.
string(REGEX REPLACE "(^| )-g( |$)" " " CXXFLAGS "${CXXFLAGS}")
string(REGEX REPLACE "(^| )-g( |$)" " " CFLAGS "${CFLAGS}")
# Optimised by those flags alone, as Debian's helpers build a CMake project (the release type only adds NDEBUG).
must_pass(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${build} -G ${GENERATOR} -DCMAKE_BUILD_TYPE=Release
          -DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG -DCMAKE_C_FLAGS_RELEASE=-DNDEBUG
          -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DCMAKE_C_COMPILER=${C_COMPILER}
          "-DCMAKE_CXX_FLAGS=${CPPFLAGS} ${CXXFLAGS}" "-DCMAKE_C_FLAGS=${CPPFLAGS} ${CFLAGS}"
          "-DCMAKE_EXE_LINKER_FLAGS=${LDFLAGS}" -DQUORVIK_TESTS=OFF -DQUORVIK_BENCH=OFF
          -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON)
# Only what the package holds: the program and the compressed pages, not the tools.
must_pass(${CMAKE_COMMAND} --build ${build} --parallel ${JOBS} --target quorvik quorvik_compressed_docs)
must_pass(${CPACK} -G DEB -B ${out} WORKING_DIRECTORY ${build})
file(GLOB debs ${out}/*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one .deb in ${out}, found: ${debs}")
endif()
set(deb ${debs})

# The control fields.
must_pass(${DPKG_DEB} --field ${deb} Package Version Section Architecture Depends Maintainer Description)
set(fields "${output}")
file(STRINGS ${SOURCE_DIR}/packaging/changelog top LIMIT_COUNT 1)
string(REGEX MATCH "\\(([^)]+)\\)" version "${top}")
foreach(field IN ITEMS "Package: quorvik" "Version: ${CMAKE_MATCH_1}" "Section: games" "Depends: [^\n]*libsdl2-2.0-0"
                       "Depends: [^\n]*libpng16-16" "Depends: [^\n]*libc6" "Maintainer: [^\n]*<[^>]+@[^>]+>")
  if(NOT fields MATCHES "${field}")
    message(FATAL_ERROR "the control fields lack '${field}' (the changelog's top entry is '${top}'):\n${fields}")
  endif()
endforeach()

# Every file where a Debian system looks for it.
must_pass(${DPKG_DEB} --contents ${deb})
set(contents "${output}")
set(id org.quorvik.Quorvik)
foreach(file IN ITEMS usr/games/quorvik usr/share/games/quorvik/palette.json usr/share/games/quorvik/scene.json
                      usr/share/games/quorvik/scenes/console.json usr/share/applications/${id}.desktop
                      usr/share/metainfo/${id}.metainfo.xml usr/share/icons/hicolor/16x16/apps/${id}.png
                      usr/share/icons/hicolor/32x32/apps/${id}.png usr/share/icons/hicolor/48x48/apps/${id}.png
                      usr/share/icons/hicolor/64x64/apps/${id}.png usr/share/icons/hicolor/128x128/apps/${id}.png
                      usr/share/icons/hicolor/256x256/apps/${id}.png usr/share/man/man6/quorvik.6.gz
                      usr/share/doc/quorvik/copyright usr/share/doc/quorvik/changelog.Debian.gz
                      usr/share/lintian/overrides/quorvik)
  if(NOT contents MATCHES " \\./${file}\n")
    message(FATAL_ERROR "the package lacks ${file}:\n${contents}")
  endif()
endforeach()
if(NOT contents MATCHES "-rwxr-xr-x root/root [^\n]* \\./usr/games/quorvik\n")
  message(FATAL_ERROR "the program is not an executable owned by root:\n${contents}")
endif()
string(REGEX MATCHALL " \\./[^\n]*" paths "${contents}")
foreach(path IN LISTS paths)
  if(NOT path MATCHES "^ \\./(usr/(games/(quorvik)?|share/(games/(quorvik(/.*)?)?|(applications|metainfo|icons|man|doc|lintian)(/.*)?)?)?)?$")
    message(FATAL_ERROR "the package puts a file where it does not belong:${path}")
  endif()
endforeach()

# The program as shipped: stripped of its symbols.
must_pass(${DPKG_DEB} --extract ${deb} ${out}/root)
must_pass(${READELF} --section-headers ${out}/root/usr/games/quorvik)
if(output MATCHES "\\.symtab|\\.debug_")
  message(FATAL_ERROR "usr/games/quorvik is not stripped")
endif()

# Errors and warnings fail; the overrides the package carries say why each one is there.
must_pass(${LINTIAN} --fail-on error,warning --display-info --tag-display-limit 0 ${deb})
message(STATUS "lintian on ${deb}:\n${output}")
