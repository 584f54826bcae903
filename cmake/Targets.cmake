# Helpers that turn a folder into a library, a program or a test program. Sources are found by
# globbing, so adding a file needs no edit to the build.

file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/empty.cpp" CONTENT "")

function(_qv_precompiled name)
  add_library(${name} OBJECT "${PROJECT_BINARY_DIR}/empty.cpp")
  target_link_libraries(${name} PUBLIC fmt::fmt)
  target_compile_options(${name} PRIVATE -fpch-instantiate-templates)
  target_precompile_headers(${name} PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
    <optional> <ranges> <set> <span> <string> <unordered_map> <unordered_set> <variant> <vector>
    <fmt/format.h> ${ARGN})
endfunction()

# The tests' own code is slow to optimise and gains nothing by it. The libraries under test stay optimised.
function(_qv_unoptimised target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:-O0>)
endfunction()

_qv_precompiled(qv_pch)
_qv_precompiled(qv_test_pch <gtest/gtest.h> <gmock/gmock.h>)
target_link_libraries(qv_test_pch PUBLIC GTest::gmock)
_qv_unoptimised(qv_test_pch)

function(_qv_sources out)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  list(FILTER sources EXCLUDE REGEX "main\\.cpp$")
  set(${out} ${sources} "${PROJECT_BINARY_DIR}/empty.cpp" PARENT_SCOPE)
endfunction()

function(_qv_common target pch)
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${target} PUBLIC fmt::fmt Threads::Threads)
  target_precompile_headers(${target} REUSE_FROM ${pch})
endfunction()

# qv_library(name [PUBLIC libs...] [PRIVATE libs...]): qv_<name>, from every source below this
# folder except *main.cpp.
function(qv_library name)
  cmake_parse_arguments(arg "" "" "PUBLIC;PRIVATE" ${ARGN})
  _qv_sources(sources)
  add_library(qv_${name} STATIC ${sources})
  _qv_common(qv_${name} qv_pch)
  target_link_libraries(qv_${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# qv_keep_optimised(name): for a library that whole-game tests spend most of their time in. It is
# optimised in the sanitized builds too, which would otherwise be too slow to play in.
function(qv_keep_optimised name)
  if(NOT QUILLVANE_SANITIZE)
    return()
  endif()
  if(NOT TARGET qv_optimised_pch)
    _qv_precompiled(qv_optimised_pch)
    target_compile_options(qv_optimised_pch PRIVATE -O1)
  endif()
  target_compile_options(qv_${name} PRIVATE -O1)
  set_target_properties(qv_${name} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM qv_optimised_pch)
  add_dependencies(qv_${name} qv_optimised_pch)
endfunction()

# qv_program(name main.cpp libs...)
function(qv_program name main)
  add_executable(${name} ${main})
  _qv_common(${name} qv_pch)
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# qv_tests(name libs...): test_<name>, from every source below this folder.
function(qv_tests name)
  _qv_sources(sources)
  add_executable(test_${name} ${sources})
  _qv_common(test_${name} qv_test_pch)
  _qv_unoptimised(test_${name})
  target_include_directories(test_${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_link_libraries(test_${name} PRIVATE ${ARGN} GTest::gmock_main)
  gtest_discover_tests(test_${name} TEST_PREFIX "${name}." DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 900)
endfunction()

# Adds every folder directly below this one that has a CMakeLists.txt.
macro(qv_add_subdirectories)
  file(GLOB _qv_lists CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt")
  foreach(_qv_list IN LISTS _qv_lists)
    cmake_path(GET _qv_list PARENT_PATH _qv_folder)
    add_subdirectory("${_qv_folder}")
  endforeach()
endmacro()

include(GoogleTest)
