#pragma once
// Reading the parts of a skeleton file; shared by the loader's own files only.
#include <set>
#include <string>
#include <vector>

#include "engine/io/json.h"

#include "engine/skeleton/skeleton_data.h"

namespace skel_read {
// File order matters: the first animation is the default one.
using Json = nlohmann::ordered_json;

struct BadFile {
    std::string why;
};

double number(const Json& j, const char* key, double def, double limit);
float num(const Json& j, const char* key, float def);
int inum(const Json& j, const char* key, int def);
bool flag(const Json& j, const char* key, bool def);
double time_of(const Json& j);
std::string str(const Json& j, const char* key, const std::string& def);
const Json& member(const Json& j, const char* key, Json::value_t kind);
SkelColour colour_of(const std::string& hex);
std::vector<float> floats(const Json& j, const char* key, const std::string& what);

struct Reader {
    SkeletonData& d;
    std::string file;
    bool quiet = false;             // on a decode worker, where the debug log is not to be touched
    bool v4 = false;                // the 4.x key layout (curves in seconds and values)
    bool version_known = false;     // the file names its editor version
    std::set<std::string> unplayed; // features read past, reported once per file
    struct Linked {
        int attachment, slot;
        std::string parent, skin;
        bool deform;
    };
    std::vector<Linked> linked_;
    struct Sequence {
        int attachment, count, start, digits;
        std::string path;
    };
    std::vector<Sequence> sequences_;

    int intern(const std::string& name);
    void note(const std::string& what);
    void layout(const Json& root);
    void bones(const Json& root);
    void slots(const Json& root);
    void constraints(const Json& root);
    void skins(const Json& root);
    void events(const Json& root);
    void animations(const Json& root);
    void report_unplayed();

    // skeleton_read_skins.cpp
    bool attachment(const std::string& name, int slot, const Json& a, SkelAttachment& at);
    void vertices(const Json& a, SkelAttachment& at, int count, const std::string& name);
    void skin(const std::string& name, const Json& s, const Json& slots_json);
    void link_meshes();
    void make_sequences();

    // skeleton_read_keys.cpp
    void animation(const std::string& name, const Json& a);
    // Keys of n values each, sorted by time; `names` gives each value's key and `defs` its
    // default. Angles are turned the short way between keys; `index` keys hold their own index.
    enum class Values { plain, angle, index };
    SkelCurves keys(const Json& arr, int n, const char* const* names, const float* defs,
                    Values kind = Values::plain, std::vector<const Json*>* sorted = nullptr);
    // The curve of key i (to key i + 1); `raw` holds the values as the file keyed them.
    void curve(const Json& key, SkelCurves& c, int i, const std::vector<float>& raw, bool percent);
    std::vector<int> draw_order(const Json& offsets);
};
} // namespace skel_read
