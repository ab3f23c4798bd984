/*
 * Copies a pack folder into the packs area in slices, one per tick(). download() checks the name,
 * lists the files with their sizes and sets running_; tick() then copies up to the byte budget,
 * pushes progress, and at the end swaps the finished folder in. The position is kept in item_ and
 * offset_, so a slice can stop in the middle of a file. fail() and cancel() both drop the partial
 * folder and clear running_ before they answer.
 */
#include "engine/platform/desktop_packs.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/io/debug.h"
#include "engine/io/save_area.h"
#include "engine/platform/device_service.h"

namespace fs = std::filesystem;

namespace {
const char *kPartial = ".partial";
// Replaced copies wait here and are deleted a few files a frame: removing a whole pack at once
// stalls a frame for tens to hundreds of milliseconds.
const char *kOld = ".partial.old"; // refused as a pack name, as ".partial" is
// Counts files and folders alike: a replaced pack with 100 entries plus its parking root is gone
// after four ticks.
constexpr int kRemovalsPerTick = 32;
} // namespace

DesktopPacks::DesktopPacks(const DeviceService &device, std::string server_dir, int kb_per_frame)
    : device_(device), server_(std::move(server_dir)) {
    // The setter raises zero or a negative rate to 1024 bytes, so a running download has a budget
    // above zero on each tick.
    set_kb_per_frame(kb_per_frame);
}

std::string DesktopPacks::source_of(const std::string &norm) const {
    if (server_.empty()) return "";
    std::error_code ec;
    fs::path p = fs::path(server_) / norm;
    if (fs::is_directory(p, ec)) return p.string();
    // The fallback is tried just for names with a slash, as a plain name would give the same path
    // again.
    fs::path flat = fs::path(server_) / fs::path(norm).filename();
    if (norm.find('/') != std::string::npos && fs::is_directory(flat, ec)) return flat.string();
    return "";
}

std::vector<std::string> DesktopPacks::offered() const {
    std::vector<std::string> names;
    std::error_code ec;
    if (server_.empty()) return names;
    for (fs::directory_iterator it(server_, ec), end; !ec && it != end; it.increment(ec)) {
        std::string n = it->path().filename().string();
        if (!n.empty() && n[0] != '.' && it->is_directory(ec)) names.push_back(n);
    }
    // Directory iteration has no set order; sorting keeps the listing the same from run to run.
    std::sort(names.begin(), names.end());
    return names;
}

std::string DesktopPacks::check(const std::string &pack) {
    std::string norm;
    std::error_code ec;
    // rfind with position 0 is a prefix test, so it turns away the working folders and whatever
    // lies under them.
    if (!game_path_normalise(pack, norm) || norm.empty() || norm.rfind(kPartial, 0) == 0)
        return reply("not_ready");
    // A pack being fetched again counts as not ready, even while its older copy is still in place.
    if (running_ && norm == norm_) return reply("not_ready");
    return fs::is_directory(fs::path(packs_area()) / norm, ec) ? reply("ready") : reply("not_ready");
}

std::string DesktopPacks::download(const std::string &pack) {
    std::string norm;
    if (!game_path_normalise(pack, norm) || norm.empty() || norm.rfind(kPartial, 0) == 0) {
        show_debug_message("packs: refused pack path \"" + pack + "\"");
        return reply("error");
    }
    if (running_) return reply("busy");
    std::string src = source_of(norm);
    if (src.empty()) return reply("not_found");

    items_.clear();
    total_ = 0;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(src, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        // Lexical: the walk starts at src, and fs::relative resolves both paths on disk per file.
        Item item{it->path().lexically_relative(src).generic_string(), it->file_size(ec)};
        total_ += item.size;
        items_.push_back(item);
    }
    // running_ is still false, so the caller gets this error as the direct reply and no async map
    // follows.
    if (ec) {
        show_debug_message("packs: cannot read " + src + ": " + ec.message());
        return reply("error");
    }
    std::sort(items_.begin(), items_.end(), [](const Item &a, const Item &b) { return a.rel < b.rel; });
    pack_ = pack;
    norm_ = norm;
    source_ = src;
    partial_ = (fs::path(packs_area()) / kPartial / norm).string();
    // Files left by an earlier attempt must go: one that the source no longer has would otherwise
    // be renamed into the finished pack.
    clear_partial();
    item_ = 0;
    offset_ = 0;
    done_ = 0;
    running_ = true;
    show_debug_message("packs: download " + pack + " (" + std::to_string(total_) + " bytes)");
    return reply("start");
}

void DesktopPacks::clear_partial() {
    std::error_code ec;
    if (!partial_.empty()) fs::remove_all(partial_, ec);
}

void DesktopPacks::fail(const std::string &why) {
    show_debug_message("packs: " + pack_ + " failed: " + why);
    clear_partial();
    running_ = false;
    answer("error", pack_);
}

void DesktopPacks::cancel() {
    if (!running_) return;
    clear_partial();
    running_ = false;
    answer("cancel", pack_);
}

// Spends the budget over as many files as it covers. With 262144 bytes and files of 100000 and
// 300000, the first call copies the first file and 162144 bytes of the second; the next call
// resumes there and copies the last 137856. False means a folder, open, read or write error.
bool DesktopPacks::copy_some(uint64_t budget) {
    std::error_code ec;
    while (budget > 0 && item_ < items_.size()) {
        const Item &it = items_[item_];
        fs::path from = fs::path(source_) / it.rel, to = fs::path(partial_) / it.rel;
        fs::create_directories(to.parent_path(), ec);
        if (ec) return false;
        std::ifstream in(from, std::ios::binary);
        // Appending continues a file begun on an earlier tick; offset 0 starts it afresh.
        std::ofstream out(to, std::ios::binary | (offset_ ? std::ios::app : std::ios::trunc));
        if (!in || !out) return false;
        in.seekg(static_cast<std::streamoff>(offset_));
        uint64_t want = std::min<uint64_t>(budget, it.size - offset_);
        std::vector<char> buf(static_cast<size_t>(want));
        // An empty file has nothing to copy, but opening the output has already created it, and
        // the step below moves on to the next item.
        if (want > 0) {
            in.read(buf.data(), static_cast<std::streamsize>(want));
            // A source file that has shrunk since it was listed ends here instead of giving a
            // short copy.
            if (static_cast<uint64_t>(in.gcount()) != want) return false;
            out.write(buf.data(), static_cast<std::streamsize>(want));
            if (!out) return false;
        }
        offset_ += want;
        done_ += want;
        budget -= want;
        if (offset_ >= it.size) {
            ++item_;
            offset_ = 0;
        }
    }
    return true;
}

void DesktopPacks::remove_some_old() {
    if (!old_pending_) return;
    std::error_code ec;
    if (old_.empty()) {
        // One walk, then the entries deepest first, so each folder is empty when its turn comes.
        const fs::path root = fs::path(packs_area()) / kOld;
        for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
            old_.push_back(it->path().string());
        std::reverse(old_.begin(), old_.end());
        old_.push_back(root.string());
    }
    for (int n = 0; n < kRemovalsPerTick && !old_.empty(); ++n) {
        fs::remove(old_.front(), ec);
        old_.pop_front();
    }
    old_pending_ = !old_.empty();
}

// Old copies are cleared even when no download runs. The last slice still sends its progress map,
// with both sizes equal, before "complete".
void DesktopPacks::tick() {
    remove_some_old();
    if (!running_) return;
    if (!device_.online()) return fail("no network");
    if (!copy_some(budget_)) return fail("copy error");
    answer("download", pack_, {{"total_size", total_}, {"downloaded_size", done_}});
    if (item_ < items_.size()) return;

    // Whole: swap the finished copy in for any older one.
    std::error_code ec;
    fs::path dest = fs::path(packs_area()) / norm_;
    // A pack without files never made copy_some() create the folder, and the rename below needs
    // one.
    if (!fs::exists(partial_, ec)) fs::create_directories(partial_, ec);
    if (fs::exists(dest, ec)) {
        // The counter gives each replaced copy its own name (1, 2, ...), so a second one can be
        // parked while the first is still being deleted.
        const fs::path parked = fs::path(packs_area()) / kOld / std::to_string(++parked_);
        fs::create_directories(parked.parent_path(), ec);
        fs::rename(dest, parked, ec);
        // When parking fails the old copy is deleted at once, because the destination has to be
        // free for the rename.
        if (ec) fs::remove_all(dest, ec);
        old_pending_ = true;
        old_.clear(); // walked again, with this copy
    }
    ec.clear();
    // For "games/dino" the folder "games" may not exist yet, and rename does not create parents.
    fs::create_directories(dest.parent_path(), ec);
    fs::rename(partial_, dest, ec);
    if (ec) return fail("cannot move into place: " + ec.message());
    running_ = false;
    show_debug_message("packs: " + pack_ + " ready");
    answer("complete", pack_);
}
