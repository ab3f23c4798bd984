/*
 * Turns the parsed entries into files under an output folder and does the work only for entries
 * that changed. build_standin hashes each entry together with the generator's identity and
 * compares the result with the stamp of the last run. Changed entries go to Writer, which picks a
 * method by the kind of entry and keeps encoded Ogg sounds for reuse within the run. Once every
 * entry is done, outputs that only the old stamp lists are removed, the pack index is counted from
 * disk, and the stamp is written last. A run that throws midway therefore leaves the old stamp in
 * place.
 */
#include "tools/standin/pack_builder.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <tuple>

#include <SDL.h>

#include "tools/standin/file_out.h"
#include "tools/standin/name_hash.h"
#include "tools/standin/ogg_writer.h"
#include "tools/standin/picture_writer.h"
#include "tools/standin/skeleton_writer.h"
#include "tools/standin/text_painter.h"
#include "tools/standin/video_writer.h"

namespace standin {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Bump when the meaning of the data changes without the generator's code changing.
constexpr const char* kFormat = "standin-1";

// A file that cannot be opened reads as an empty string, not as an error; load_stamp relies on
// this when no stamp exists yet.
std::string read_all(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A rebuilt generator may draw differently, so its build (size and time of its program file) is
// part of every entry's stamp.
std::string generator_identity(const TextPainter& text) {
    // The error code keeps a system without this path from throwing; the build part then stays
    // empty and only the format and the font tell stamps apart.
    std::error_code ec;
    fs::path self = fs::canonical("/proc/self/exe", ec);
    std::string build;
    if (!ec) {
        auto size = fs::file_size(self, ec);
        auto time = fs::last_write_time(self, ec).time_since_epoch().count();
        build = std::to_string(size) + "@" + std::to_string(time);
    }
    return std::string(kFormat) + ":" + build + ":" + text.font_path();
}

// "ui/ok.png" gives "ok". Without a slash, rfind returns npos, which wraps to 0 when 1 is added,
// so the whole name is used.
std::string short_name(const std::string& file) {
    std::string name = file.substr(file.rfind('/') + 1);
    return name.substr(0, name.rfind('.'));
}

// Lives for one build. It keeps a reference to the painter, which must outlive it.
class Writer {
  public:
    Writer(const fs::path& out, TextPainter& text) : out_(out), text_(text) {}

    void write(const Entry& e) {
        if (const auto* p = std::get_if<Picture>(&e.what)) return picture(e, *p);
        if (const auto* k = std::get_if<Skeleton>(&e.what)) return skeleton(e, *k);
        if (const auto* t = std::get_if<Font>(&e.what)) return font(e, *t);
        if (const auto* v = std::get_if<Video>(&e.what)) {
            write_file_atomic(out_ / e.out, encode_video(*v, short_name(e.file), text_));
            return;
        }
        // What is left must be a Sound: std::get throws for any other alternative, so a new kind
        // of entry needs its own branch above.
        sound(e, std::get<Sound>(e.what));
    }

  private:
    void picture(const Entry& e, const Picture& p) {
        std::vector<std::string> labels;
        // A strip of three frames gets the labels "0", "1" and "2"; a single picture gets none, so
        // its name has the whole area.
        if (p.frames > 1)
            for (int f = 0; f < p.frames; ++f)
                labels.push_back(std::to_string(f));
        png(p, p.colour.value_or(name_colour(e.file)), short_name(e.file), labels, e.out);
    }

    void skeleton(const Entry& e, const Skeleton& k) {
        write_file_atomic(out_ / e.out, skeleton_json(e, k).dump(1) + "\n");
        // These loops must visit the same skins and slots as entry_outputs, or the stamp would not
        // match the files on disk. Two skins and three slots make six pictures.
        for (const std::string& skin : k.skins)
            for (const Slot& s : k.slots) {
                Picture p{.w = s.w, .h = s.h};
                std::string label = attachment_path(skin, s.attachment);
                png(p, s.colour.value_or(name_colour(e.file + "#" + label)), short_name(e.file), {label},
                    attachment_out(e, skin, s.attachment));
            }
    }

    // The game's font description, read by its font loader.
    void font(const Entry& e, const Font& t) {
        json j = {{"face", t.face}, {"size", t.size}, {"bold", t.bold}, {"italic", t.italic}};
        write_file_atomic(out_ / e.out, j.dump() + "\n");
    }

    void png(const Picture& p, uint32_t rgb, const std::string& title, const std::vector<std::string>& labels,
             const std::string& rel) {
        SDL_Surface* s = paint_picture(p, rgb, title, labels, text_);
        // The surface is a raw SDL pointer, so it has to be freed on the throwing path as well as
        // at the end.
        try {
            write_png(s, out_ / rel);
        } catch (...) {
            SDL_FreeSurface(s);
            throw;
        }
        SDL_FreeSurface(s);
    }

    // Voices of one name sound alike in every language, so each is encoded once.
    void sound(const Entry& e, const Sound& s) {
        // The source's "file" carries no language folder, unlike e.file, so "en/hi.ogg" and
        // "fr/hi.ogg" both take their pitch from "hi.ogg".
        std::string name = e.source.at("file").get<std::string>();
        double hz = name_tone_hz(name);
        // The length is compared in whole samples, so 1 s and 1.00001 s both count as 22050.
        // Silence uses pitch 0, which lets all silences of one length share an encoding.
        auto key = std::make_tuple(s.tone, std::llround(s.length * kSoundRate), s.tone ? hz : 0.0);
        auto it = encoded_.find(key);
        if (e.out.ends_with(".wav")) {
            write_file_atomic(out_ / e.out, encode_wav(sound_samples(s, hz), kSoundRate));
            return;
        }
        if (it == encoded_.end()) {
            auto serial = static_cast<uint32_t>(fnv1a64(name));
            it = encoded_.emplace(key, encode_ogg(sound_samples(s, hz), kSoundRate, serial)).first;
        }
        write_file_atomic(out_ / e.out, it->second);
    }

    fs::path out_;
    TextPainter& text_;
    std::map<std::tuple<bool, long long, double>, std::string> encoded_;
};

json load_stamp(const fs::path& p) {
    // With exceptions off, a damaged stamp parses to a value that is not an object. The result is
    // then empty, so every entry is rebuilt and nothing is removed.
    json j = json::parse(read_all(p), nullptr, false);
    if (!j.is_object() || !j.contains("entries") || !j["entries"].is_object()) return json::object();
    return j["entries"];
}

// Removes a file that no entry writes any more, and the folders it leaves empty.
bool remove_stale(const fs::path& out, const std::string& rel) {
    // The path comes from a file on disk. An absolute one would replace the out dir when joined,
    // and ".." could climb out of it.
    if (rel.empty() || rel.front() == '/' || rel.find("..") != std::string::npos) return false;
    std::error_code ec;
    fs::path p = out / rel;
    if (!fs::remove(p, ec)) return false;
    // Climbs until a folder still holds something. The length test ends the climb when the out dir
    // is spelled differently, such as "out/" against "out".
    for (fs::path dir = p.parent_path(); dir != out && dir.string().size() > out.string().size();
         dir = dir.parent_path())
        if (!fs::is_empty(dir, ec) || !fs::remove(dir, ec)) break;
    return true;
}

void write_pack_index(const StandinData& data, const fs::path& out) {
    json index = json::object();
    for (const std::string& pack : data.packs) {
        fs::path dir = out / "packs" / pack;
        std::error_code ec;
        // The folder is made even for a pack without files, which is then listed with 0 bytes and
        // 0 files.
        fs::create_directories(dir, ec);
        if (ec) throw std::runtime_error("cannot make folder " + dir.string() + ": " + ec.message());
        uintmax_t bytes = 0, files = 0;
        for (const auto& de : fs::recursive_directory_iterator(dir, ec)) {
            if (!de.is_regular_file() || de.path().extension() == ".part") continue;
            bytes += de.file_size();
            ++files;
        }
        index[pack] = {{"bytes", bytes}, {"files", files}};
    }
    write_file_atomic(out / "packs" / "index.json", index.dump(1) + "\n");
}

} // namespace

BuildReport build_standin(const StandinData& data, const fs::path& out_dir, std::ostream& log) {
    BuildReport report;
    TextPainter text;
    report.font = text.has_font();
    if (!report.font) log << "standin: no font loaded; pictures carry no names\n";
    std::string identity = generator_identity(text);

    fs::path stamp_path = out_dir / kStampFile;
    json old_stamps = load_stamp(stamp_path);
    json stamps = json::object();
    std::set<std::string> outputs;
    Writer writer(out_dir, text);

    for (const Entry& e : data.entries) {
        std::vector<std::string> files = entry_outputs(e);
        // The whole source object is hashed, so even an edited "note" rewrites the entry.
        std::string hash = hex64(fnv1a64(identity + "\n" + e.out + "\n" + e.source.dump()));
        bool same = old_stamps.contains(e.out) && old_stamps[e.out].value("hash", "") == hash;
        for (const std::string& f : files) {
            std::error_code ec;
            // A missing file forces a rewrite although the hash matches. The outputs of unchanged
            // entries are recorded too, otherwise the cleanup below would delete them.
            same = same && fs::exists(out_dir / f, ec);
            outputs.insert(f);
        }
        if (same) {
            ++report.unchanged;
        } else {
            try {
                writer.write(e);
            } catch (const std::exception& ex) {
                throw std::runtime_error(e.where + ": " + ex.what());
            }
            ++report.written;
        }
        stamps[e.out] = {{"hash", hash}, {"files", files}};
    }

    // This has to wait until all entries are seen: a file that moved from one entry to another is
    // still in use.
    for (const auto& [key, old] : old_stamps.items()) {
        if (!old.contains("files") || !old["files"].is_array()) continue;
        for (const json& f : old["files"])
            if (f.is_string() && !outputs.count(f.get<std::string>()) &&
                remove_stale(out_dir, f.get<std::string>()))
                ++report.removed;
    }

    // The index walks the disk, so it comes after both the writes and the removals.
    write_pack_index(data, out_dir);
    write_file_atomic(stamp_path, json({{"entries", stamps}}).dump() + "\n");
    return report;
}

} // namespace standin
