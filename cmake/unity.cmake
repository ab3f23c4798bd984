# Unity builds: each target's files are compiled in batches of GAME_UNITY_BATCH, so the JSON library,
# SDL and the standard headers are parsed once per batch instead of once per file. Files must keep
# their file-local names apart (a clash shows as a redefinition in both builds). -DGAME_UNITY=OFF
# compiles file by file, e.g. to check a single file's includes.
option(GAME_UNITY "Compile each target's files in batches" ON)
set(GAME_UNITY_BATCH 8 CACHE STRING "Source files per unity batch")
if(GAME_UNITY)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE ${GAME_UNITY_BATCH})
endif()
