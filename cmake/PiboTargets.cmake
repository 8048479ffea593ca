# Helpers that turn a source folder into a target, so adding a file never means editing a list.

# pibo_layer_includes(<target> <layer>): gives <target> the include root of one top-level folder of the
# repository. Includes are written from the repository root ("engine/Core/Math.h"), but each layer's root
# is a folder of the build tree that holds nothing but a link to that layer, so a target sees its own
# layer and the layers it links, never one above it: an engine file that includes "game/..." does not
# compile. Tests and tools, which drive several layers, include from the repository root itself.
function(pibo_layer_includes target layer)
  set(root ${PROJECT_BINARY_DIR}/include-roots/${layer})
  if(NOT EXISTS ${root}/${layer})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${layer} ${root}/${layer} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# pibo_module(<target> <folder> [DEPS ...]): an engine library from every .cpp directly in <folder>.
function(pibo_module target folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  add_library(${target} STATIC ${sources})
  pibo_layer_includes(${target} engine)
  target_link_libraries(${target} PUBLIC base ${ARG_DEPS})
endfunction()

# pibo_test_suite(<name> <folder> [DEPS ...]): one GoogleTest executable from every .cpp in <folder>,
# registered with ctest under <name>. Tests run with the offscreen video and dummy audio drivers and a
# data directory of their own, so they never touch a player's files.
function(pibo_test_suite name folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(exe test_${name})
  string(REPLACE "." "_" exe ${exe})
  add_executable(${exe} ${sources})
  target_include_directories(${exe} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${exe} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  add_test(NAME ${name} COMMAND ${exe})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;XDG_DATA_HOME=${CMAKE_BINARY_DIR}/test-data/${name};PIBO_SOURCE_DIR=${PROJECT_SOURCE_DIR};PIBO_BINARY_DIR=${CMAKE_BINARY_DIR}"
    TIMEOUT 600)
endfunction()
