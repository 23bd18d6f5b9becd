# SPDX-License-Identifier: MIT
# The browser build: the game alone (no tests, no tools) as quorvik.js, quorvik.wasm and quorvik.data,
# beside the page of web/. Debian's headers of nlohmann-json and stb serve it; libpng, zlib and SDL are
# not linked (their emscripten ports would be downloaded), stb_image decodes pictures instead.
set(quorvik_web_include ${CMAKE_CURRENT_BINARY_DIR}/web_include)
file(MAKE_DIRECTORY ${quorvik_web_include})
# Only these two folders of the host's headers: the rest of /usr/include must stay out of the wasm build.
foreach(dir IN ITEMS nlohmann stb)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "the web build needs /usr/include/${dir} (tools/bootstrap.sh web installs it)")
  endif()
  file(CREATE_LINK /usr/include/${dir} ${quorvik_web_include}/${dir} SYMBOLIC)
endforeach()

# C++ exceptions are caught (authoring errors are reported, not fatal), which emscripten leaves off by default.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# clang warns where a view's Update(seconds) stands beside the base's other Update; GCC, which the
# desktop's warnings-as-errors build uses, does not take it for a mistake either.
add_compile_options(-Wno-overloaded-virtual)

quorvik_library(nrbf src/nrbf)
quorvik_library(runtime src/runtime)
target_include_directories(runtime SYSTEM PUBLIC ${quorvik_web_include})
quorvik_library(game src/game)
target_link_libraries(game PUBLIC runtime nrbf)
quorvik_library(platform_headless src/platform/headless)
target_link_libraries(platform_headless PUBLIC runtime)
quorvik_library(platform_web src/platform/web)
target_link_libraries(platform_web PUBLIC runtime)
quorvik_library(app src/app)
target_link_libraries(app PUBLIC game platform_headless platform_web)
target_compile_definitions(app PRIVATE QUORVIK_DATA_DIR="/data" QUORVIK_VERSION="${PROJECT_VERSION}")

add_executable(quorvik src/app/main.cpp)
target_link_libraries(quorvik PRIVATE app)
set(quorvik_web_dir ${CMAKE_CURRENT_SOURCE_DIR}/src/platform/web)
target_link_options(quorvik PRIVATE
  "SHELL:--preload-file ${CMAKE_CURRENT_SOURCE_DIR}/data@/data"
  "SHELL:--pre-js ${quorvik_web_dir}/web_pre.js"
  -lidbfs.js
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sEXPORTED_RUNTIME_METHODS=FS
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free)
set_target_properties(quorvik PROPERTIES SUFFIX ".js" LINK_DEPENDS "${quorvik_web_dir}/web_pre.js")
# Relinked when the data changes, so the packed data never lags behind data/.
file(GLOB_RECURSE quorvik_web_data CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/data/*)
set_property(TARGET quorvik APPEND PROPERTY LINK_DEPENDS "${quorvik_web_data}")

# The page beside the program, so that the build folder is the whole site.
add_custom_target(web_page
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_CURRENT_SOURCE_DIR}/web/index.html
          ${CMAKE_CURRENT_SOURCE_DIR}/web/page.js ${CMAKE_CURRENT_SOURCE_DIR}/web/page.css ${CMAKE_CURRENT_BINARY_DIR})
add_dependencies(quorvik web_page)
