# Per-file exceptions to the unity batches and the sanitizer build's flags.

# Files compiled alone: their file-local names meet another file's in a batch, or the batch would
# see two headers that define the same thing. One repository-relative path per line.
set(game_unity_alone
    engine/motion/path.cpp
    engine/runtime/instance_query.cpp
    engine/skeleton/skeleton_load.cpp
    engine/video/video_reader.cpp
    games/fishing/scene.cpp
    games/platformer/obj_healplatf_bullet.cpp
    games/platformer/obj_healplatf_drone.cpp
    games/platformer/obj_healplatf_enemy.cpp
    games/police_race/obj_g14_samokat.cpp
    games/police_repair/obj_g13_tran.cpp
    shell/obj_hnd.cpp
    tests/core/decode_ahead_test.cpp
    tests/core/room_change_test.cpp
    tests/core/room_memory_test.cpp
    tests/core/sprite_instance_test.cpp
    tests/core/textured_curve_test.cpp
    tests/core/touch_precise_test.cpp
    tests/core/touch_test.cpp
    tests/core/user_data_test.cpp
    tests/engine/gfx/decode_ahead_test.cpp
    tests/engine/motion/mp_grid_test.cpp
    tests/engine/motion/path_test.cpp
    tests/engine/runtime/instance_query_test.cpp
    tests/engine/runtime/particles_test.cpp
    tests/engine/skeleton/skeleton_curves_test.cpp
    tests/engine/skeleton/skeleton_playback_test.cpp
    tests/engine/skeleton/skeleton_pose_test.cpp
    tests/services/desktop_ads_test.cpp
    tests/services/parental_test.cpp
    tests/shell/background_test.cpp
    tests/shell/button_test.cpp
    tests/shell/dialog_test.cpp
    tests/shell/hand_help_test.cpp
    tests/shell/hand_list_test.cpp
    tests/shell/hand_path_test.cpp
    tests/shell/hand_slider_test.cpp
    tests/shell/menu_draw_test.cpp
    tests/shell/menu_test.cpp
    tests/shell/sound_manager_test.cpp
    tests/shell/sound_one_voice_test.cpp
    tests/shell/sound_room_test.cpp
    tests/shell/sound_voice_test.cpp
    tests/shell/sound_watchdog_test.cpp
    tests/shell/text_button_test.cpp
    tests/shell/transition_test.cpp
    tests/trains/ride/ground_test.cpp
    tests/trains/station/stage_player_test.cpp
    tests/worlds/dino/hint_test.cpp
    tests/worlds/dino/map_puzzle_test.cpp
    tests/worlds/dino/revive_test.cpp
    tests/worlds/island/puzzle_test.cpp
    tests/worlds/island/repair_anchor_test.cpp
    tests/worlds/space/photo_test.cpp
    tests/worlds/space/puzzle_test.cpp
    tests/worlds/space/rocket_test.cpp
    tests/worlds/space/scene_test.cpp
    tests/worlds/space/transport_puzzle_test.cpp
    trains/station_building/obj_richag.cpp
    worlds/dino/revive/revive_bones.cpp
    worlds/dino/revive/revive_pad.cpp
    worlds/island/cabin/obj_g5_control.cpp
    worlds/island/dock_puzzle/obj_pzl_el.cpp
    worlds/island/repair/repair_window.cpp
    worlds/space/fuel/obj_g3_control.cpp
    worlds/space/info_wash/obj_info_wash_control.cpp
)

# Files built at -O0 without the precompiled headers (and outside unity batches) in the sanitizer
# build: there GCC 12 reports <regex>'s known false -Wmaybe-uninitialized in std::function.
set(game_sanitize_unoptimised
    tests/trains/assembly/slot_screen_test.cpp
)

# game_source_lists_finish(): marks the files of the lists above, once every target is declared
# (source properties belong to the folder that declares the target).
function(game_source_lists_finish)
  set(dirs ${PROJECT_SOURCE_DIR})
  set(todo ${PROJECT_SOURCE_DIR})
  while(todo)
    list(POP_FRONT todo d)
    get_property(subs DIRECTORY ${d} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subs})
    list(APPEND todo ${subs})
  endwhile()
  list(TRANSFORM game_unity_alone PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE alone)
  set_source_files_properties(${alone} DIRECTORY ${dirs} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  if(GAME_SANITIZE AND CMAKE_BUILD_TYPE STREQUAL "Debug")
    list(TRANSFORM game_sanitize_unoptimised PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE plain)
    set_source_files_properties(${plain} DIRECTORY ${dirs} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON
                                SKIP_PRECOMPILE_HEADERS ON COMPILE_OPTIONS -O0)
  endif()
endfunction()
