#pragma once
// Skeletal sprites: a sprite made from the template spr_sprite_kind_spine_mesh whose skeleton
// data is read from a ".json" file.
#include <memory>
#include <string>

struct SkeletonData;

// A copy of the template with the file read into it. When the read fails the copy stays the
// empty template (still a skeletal sprite), *ok is false and the reason is a debug line.
int sprite_add_skeleton(const std::string& path, bool* ok = nullptr);
// Reads the file into an existing sprite. False when the sprite does not exist or the read
// fails; the sprite then keeps what it had.
bool sprite_replace_skeleton(int spr, const std::string& path);
// The sprite's skeleton data; the empty skeleton for a template copy, a plain picture or a
// deleted sprite.
std::shared_ptr<const SkeletonData> sprite_skeleton_data(int spr);

// Draws the sprite's skeleton with an explicit animation, skin and frame; nothing for a sprite
// that does not exist (reported) or is not skeletal.
void draw_skeleton(int spr, const std::string& anim, const std::string& skin, double frame, double x,
                   double y, double xscale, double yscale, double angle, int colour, double alpha);
