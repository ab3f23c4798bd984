#pragma once
// What a stage row puts into the room besides its layers: the cloud row, decor pictures and
// building 0's animated backyard.
#include <string>

#include "engine/runtime/instance.h"

struct StageRow;

// The cloud row every clouded stage uses, at the row's height.
inline constexpr int stage_cloud_set = 0, stage_cloud_count = 8;
inline constexpr double stage_cloud_jitter = 50, stage_cloud_scale = 1.2, stage_cloud_depth = 9;
inline constexpr double stage_cloud_margin = 100, stage_cloud_speed = 0.3;

// Spawns the row's clouds, then its decor pictures, then its skeletal decor.
void stage_dress(const StageRow& row);

// A skeleton shown held on one frame of one animation: the backyard of building 0 stage 6 stands
// still on frame 228 of "action_4" (its second number, 0, is the speed it plays at).
struct obj_gbuild_decor : Instance {
    void show(int sprite, const std::string& anim, double frame, double speed);
};

// The backyard's cache name, file and pose.
inline constexpr const char* backyard_name = "bg_stage_7";
inline constexpr const char* backyard_file = "games/trains/h0/building/section_2/stage_2.json";
