#pragma once
// The island's own loader: pictures, skeletons and sound streams kept in by-name globals (the
// cache) and recorded on global.loaded_res, which the core's freeing room change leaves alone.
// The cabin and the repair room empty it at their end.
#include <deque>
#include <string>

struct IslandResource {
    int kind = 1; // 1 sprite, 2 audio stream
    int handle = -1;
    std::string name, path;
};

// The queue, made empty on the first entry into the island world of a run.
void island_loaded_res_ensure();
bool island_loaded_res_exists();
std::deque<IslandResource>& island_loaded_res();

// A sprite under "games/island/"; a path holding ".json" is a skeleton. manual keeps it off the
// queue. A picture that cannot be read after its retries gives a gear copy that is not cached.
int scr_load_sprite(const std::string& name, const std::string& file, bool force = false,
                    bool manual = false);
// A stream under "games/island/sound/". One that cannot be opened after its retries gives -1
// (silence); the game goes on.
int scr_load_stream(const std::string& name, const std::string& file, bool force, bool manual);
// A stream under the language folder's "island/sound/"; -1 at once when the file is not there.
int scr_load_stream_loc(const std::string& name, const std::string& file, bool force, bool manual);
// Frees everything queued and leaves each freed name undefined.
int scr_resource_clean();
// Preloads a room's rows (the cabin's and the repair room's); other rooms load nothing.
int scr_resource_set(int rm);
// The known names back to -1, freeing nothing.
int scr_resource_init();

// The handle a resource global holds: -1 for -1 or undefined.
int island_resource(const std::string& name);
bool island_resource_undefined(const std::string& name);
// Files the loader tried to open since the start of the run (tests count them).
long long island_loader_reads();
