#pragma once
// The stand-in pack as described by assets/standin/*.json, read and checked as a whole before
// anything is written (the format is in assets/standin/FORMAT.md).
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/io/json.h"

namespace standin {

// A data file that cannot be used; the message names the file and the entry.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class Shape { Rect, Circle, RoundRect, Frame, Line };

struct Picture {
    int w = 0, h = 0;               // one frame
    int frames = 1;                 // side by side in one strip
    std::optional<uint32_t> colour; // 0xRRGGBB; none: from the name
    Shape shape = Shape::Rect;
    int clear_top = 0;       // rows from the top left transparent (a foreground picture's sky)
    int clear_sides = 0;     // columns at the left and at the right left transparent
    bool tint_strip = false; // two frames: plain white (tinted by the game), then a hollow 4 px frame
    double opacity = 1;      // of the fill inside the border: below 1 what lies under it shows through
    // Shape Line: a band of line_width pixels along these points (picture pixels), the rest clear.
    std::vector<std::pair<double, double>> line;
    double line_width = 0;
};

struct Bone {
    std::string name, parent;
    double x = 0, y = 0, rotation = 0, length = 0, scale_x = 1, scale_y = 1;
};

struct Slot {
    std::string name, bone, attachment;
    int w = 0, h = 0;
    double x = 0, y = 0;
    std::optional<uint32_t> colour;
};

struct AnimEvent {
    std::string anim, name;
    double time = 0;
};

// Keys of one bone over one animation, so the part it carries is seen to move (a train rolling,
// a car driving off): translate [time, x, y], rotate [time, degrees], scale [time, x, y].
struct BoneMove {
    std::string anim, bone;
    std::vector<std::array<double, 3>> translate, rotate, scale;
};

struct Skeleton {
    int w = 0, h = 0;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<std::string> skins;                         // "default" first
    std::vector<std::pair<std::string, double>> animations; // name, seconds, in data order
    std::vector<AnimEvent> events;
    // Heights of the root bone (up is positive) keyed over an animation: a jump's arc.
    std::vector<std::pair<std::string, std::vector<std::pair<double, double>>>> lifts;
    std::vector<BoneMove> moves;
};

struct Sound {
    double length = 0; // seconds
    bool tone = true;  // false: silence
};

// An engine font: the face (a family the engine knows) and its size in pixels.
struct Font {
    std::string face;
    int size = 0;
    bool bold = false, italic = false;
};

struct Video {
    int w = 0, h = 0; // even: the encoder halves the colour planes
    int fps = 30;
    double length = 0; // seconds
};

// One game file (a skeleton brings its attachment pictures along).
struct Entry {
    std::string where;     // "core.json: pictures[3] \"UI/x.png\"", for messages
    std::string file;      // the game path
    std::string out;       // path under the out dir: the game path, or "packs/" + game path
    std::string pack;      // "" for the main tree
    nlohmann::json source; // the entry as read (and the language for a voice), for the stamp
    std::variant<Picture, Skeleton, Sound, Font, Video> what;
};

struct StandinData {
    std::vector<Entry> entries;
    std::set<std::string> packs;        // pack paths: "fr", "games/dino"
    std::vector<std::string> languages; // "en" first; the others are packs
};

// Reads every *.json of the folder (in name order). Throws DataError.
StandinData load_standin_data(const std::filesystem::path& dir);

// The same from file names and texts; the names are used in messages.
StandinData parse_standin_data(const std::vector<std::pair<std::string, std::string>>& files);

// A skeleton's images folder as its JSON names it ("./<name>_img/"), and the path under the out
// dir of one attachment picture (a skin other than "default" has a folder of its own in it).
std::string images_folder(const std::string& skeleton_file);
std::string attachment_out(const Entry& e, const std::string& skin, const std::string& attachment);
std::string attachment_path(const std::string& skin, const std::string& attachment); // as in the JSON

// Every file an entry writes, under the out dir; the entry's own file first.
std::vector<std::string> entry_outputs(const Entry& e);

} // namespace standin
