# Precompiled headers for the unoptimised (sanitizer) build: there the JSON library, the test
# framework and the common standard headers cost most of a file's compile time when parsed again in
# every file. Two hosts build them once, with the same flags and defines as their users (SDL's
# feature macros included, or the header is refused): one for the libraries, one for the tests.
# Optimised builds keep to plain headers: through a precompiled header GCC 12 loses the
# system-header mark of the standard headers and reports their known false warnings (array bounds
# in string concatenation, from -O1 up) as errors of ours.
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(game_pch_default ON)
else()
  set(game_pch_default OFF)
endif()
option(GAME_PCH "Build with precompiled headers" ${game_pch_default})

set(game_pch_headers "${PROJECT_SOURCE_DIR}/cmake/pch.h")

if(GAME_PCH)
  add_library(game_pch OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch_host.cpp)
  target_link_libraries(game_pch PRIVATE nlohmann_json::nlohmann_json PkgConfig::SDL2)
  target_include_directories(game_pch PRIVATE ${PROJECT_SOURCE_DIR})
  target_precompile_headers(game_pch PRIVATE ${game_pch_headers})

  add_library(game_test_pch OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch_host.cpp)
  target_link_libraries(game_test_pch PRIVATE nlohmann_json::nlohmann_json PkgConfig::SDL2 GTest::gtest)
  target_include_directories(game_test_pch PRIVATE ${PROJECT_SOURCE_DIR})
  target_precompile_headers(game_test_pch PRIVATE ${game_pch_headers} <filesystem> <fstream>
                            <gtest/gtest.h>)
endif()

# game_use_pch(target [TEST]): the target's files start from the shared precompiled headers.
function(game_use_pch target)
  if(NOT GAME_PCH)
    return()
  endif()
  if(ARGV1 STREQUAL "TEST")
    target_precompile_headers(${target} REUSE_FROM game_test_pch)
  else()
    target_precompile_headers(${target} REUSE_FROM game_pch)
  endif()
endfunction()
