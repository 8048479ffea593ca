# Helpers that turn a source folder into a target, so adding a file never means editing a list.

# pibo_module(<target> <folder> [DEPS ...]): a static library from every .cpp directly in <folder>.
# Includes are written from the repository root: #include "engine/Core/Log.h".
function(pibo_module target folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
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
