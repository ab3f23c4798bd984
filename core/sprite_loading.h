#pragma once
// Run-time sprites: pictures and skeletons loaded when a room first needs them. loadSprite and
// load_sprite keep each sprite under a program-wide name (the cache key) and queue it on
// global.load_res, which FreeRes empties at every freeing room change; add_sprite and
// load_animation hand their sprite to the caller. Paths are game asset paths; one that contains
// ".json" is a skeleton.
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The cached sprite, the loaded one, or spr_gear (cached for good) with a message to the player.
int loadSprite(const std::string& path, const std::string& name);

// With the name alone: spr_error itself. force_load skips the cache; v_strip above 1 loads a
// strip of that many frames; the origin pair counts only when both are given, else the centre.
int load_sprite(const std::string& name);
int load_sprite(const std::string& name, const std::string& filename, bool force_load = false,
                int v_strip = 1, std::optional<double> xoffset = std::nullopt,
                std::optional<double> yoffset = std::nullopt);

// Owned by the caller. -4 when a picture failed to load; skeleton_fake for a skeleton.
int add_sprite(const std::string& path, std::optional<double> xoffset = std::nullopt,
               std::optional<double> yoffset = std::nullopt);
// A skeleton owned by the caller, or skeleton_fake.
int load_animation(const std::string& path);

// The last drawn frame as a sprite (queued); -1 when there is no drawing surface.
int screen_to_sprite();

// Deletes every queued sprite but the placeholders; names keep their old handles (read as misses).
void FreeRes();

// Deletes the sprite unless it is spr_gear or skeleton_fake; a name that held it is cleared.
void sprite_delete_safe(int spr);
void delete_sprite(int spr);

// The sprite kept under a loader's name, or -1.
int named_sprite(const std::string& name);

// File reads the loaders made since the start of the run (tests count the attempts).
long long sprite_loader_reads();

// Starts decoding a picture a room will soon load (a game asset path), so the load only
// uploads it; for a skeleton file, the pictures it names.
void sprite_prefetch(const std::string& path);
// Records a file another loader opened, so the room's next entry announces it too.
void sprite_prefetch_learn(const std::string& path);
// Files a room is known to load as it begins, announced at each of its entries (the first of a
// run has nothing learned yet); the list is asked for at the announcement.
void sprite_prefetch_room_declare(const std::string& room_name,
                                  std::function<std::vector<std::string>()> files);
// Announces the room's declared files and those it loaded as it began the last time it was
// entered in this run.
void sprite_prefetch_room(int room);
