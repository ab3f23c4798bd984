/*
 * Lays JSON members over a PlatformSettings that already holds usable values.
 * load_platform_settings() starts from the defaults, parses the file and passes the object to
 * platform_settings_apply(), which can also be called again with further overrides. There an
 * Applier looks up each key, checks its kind and writes the field only when it fits. An absent key
 * is no error, and a refused one does not stop the rest.
 */
#include "engine/platform/platform_settings.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/io/debug.h"
#include "engine/io/json_util.h"

namespace {
// Borrows the JSON object, which must outlive it. ok starts true and is only ever lowered, so at
// the end it tells whether anything was refused.
struct Applier {
    const nlohmann::json &obj;
    bool ok = true;

    // Null stands for an absent key; a key present with a JSON null is found, and the typed
    // readers refuse it.
    const nlohmann::json *member(const char *key) const {
        auto it = obj.find(key);
        return it == obj.end() ? nullptr : &*it;
    }
    void refuse(const char *key, const char *want) {
        show_debug_message(std::string("platform settings: \"") + key + "\" should be " + want + "; ignored");
        ok = false;
    }
    void flag(const char *key, bool &out) {
        if (auto *v = member(key)) {
            if (v->is_boolean())
                out = v->get<bool>();
            else
                refuse(key, "true or false");
        }
    }
    void integer(const char *key, int &out, int min) {
        if (auto *v = member(key)) {
            // The range is tested as long long before narrowing to int, so 3000000000 is refused
            // and not wrapped. A value written as 30.0 is a floating-point number in JSON terms
            // and is refused too.
            if (v->is_number_integer() && v->get<long long>() >= min && v->get<long long>() <= 1000000000)
                out = v->get<int>();
            else
                refuse(key, "a whole number in range");
        }
    }
    void number(const char *key, double &out) {
        if (auto *v = member(key)) {
            if (v->is_number())
                out = v->get<double>();
            else
                refuse(key, "a number");
        }
    }
    void text(const char *key, std::string &out) {
        if (auto *v = member(key)) {
            if (v->is_string())
                out = v->get<std::string>();
            else
                refuse(key, "a text");
        }
    }
};
} // namespace

bool platform_settings_apply(PlatformSettings &s, const nlohmann::json &obj, const std::string &base_dir) {
    if (!obj.is_object()) {
        show_debug_message("platform settings: not a JSON object; ignored");
        return false;
    }
    Applier a{obj};
    if (auto *v = a.member("os")) {
        OS os;
        if (v->is_string() && os_from_name(v->get<std::string>(), os))
            s.os = os;
        else
            a.refuse("os", "\"android\", \"ios\" or \"windows\"");
    }
    a.text("device_lang", s.device_lang);
    a.flag("online", s.online);
    if (auto *v = a.member("installed_apps")) {
        bool all_text = v->is_array();
        // One entry that is no text refuses the whole list, since the conversion below would throw
        // on it. An empty list passes and clears the field.
        if (all_text)
            for (const auto &e : *v)
                all_text = all_text && e.is_string();
        if (all_text)
            s.installed_apps = v->get<std::vector<std::string>>();
        else
            a.refuse("installed_apps", "a list of texts");
    }
    a.number("display_scale", s.display_scale);
    a.number("display_dpi_x", s.display_dpi_x);
    a.number("display_dpi_y", s.display_dpi_y);
    if (auto *v = a.member("remote_values")) {
        if (v->is_object())
            s.remote_values = *v;
        else
            a.refuse("remote_values", "an object");
    }
    a.flag("remote_fetch_ok", s.remote_fetch_ok);
    a.integer("remote_delay_frames", s.remote_delay_frames, 0);
    // Starts from the current value, so a missing or refused key compares equal and skips the
    // join. Without that, a relative path already joined by an earlier call would get base_dir put
    // in front again.
    std::string server = s.pack_server;
    a.text("pack_server", server);
    if (server != s.pack_server) {
        // With base_dir "conf", "packs" becomes "conf/packs"; an absolute path stays as given, and
        // an empty text switches the server off.
        if (!server.empty() && !base_dir.empty() && std::filesystem::path(server).is_relative())
            server = (std::filesystem::path(base_dir) / server).string();
        s.pack_server = server;
    }
    a.integer("pack_kb_per_frame", s.pack_kb_per_frame, 1);
    a.text("ad_key_ios", s.ad_key_ios);
    a.text("ad_key_other", s.ad_key_other);
    a.flag("ad_banner_fill", s.ad_banner_fill);
    a.flag("ad_inter_fill", s.ad_inter_fill);
    a.integer("ad_banner_w", s.ad_banner_w, 0);
    a.integer("ad_banner_h", s.ad_banner_h, 0);
    a.integer("ad_delay_frames", s.ad_delay_frames, 0);
    a.flag("ad_age_gate", s.ad_age_gate);
    // Taken as it is, whatever its JSON kind, so this key is never refused.
    if (auto *v = a.member("ad_consent")) s.ad_consent = *v;
    if (auto *v = a.member("promo")) {
        // Read into a local offer first, so a refused one leaves the present promo untouched.
        PromoOffer o;
        if (PromoService::offer_from_json(*v, o)) {
            if (!o.image.empty() && !base_dir.empty() && std::filesystem::path(o.image).is_relative())
                o.image = (std::filesystem::path(base_dir) / o.image).string();
            s.promo = o;
        }
        else
            a.refuse("promo", "an object of \"name\", \"life\", \"pause\", \"link\", \"image\" and \"ad\"");
    }
    a.integer("promo_delay_frames", s.promo_delay_frames, 0);
    a.text("update_answer", s.update_answer);
    a.integer("update_delay_frames", s.update_delay_frames, 0);
    return a.ok;
}

PlatformSettings load_platform_settings(const std::string &path) {
    PlatformSettings s;
    std::error_code ec;
    if (path.empty() || !std::filesystem::exists(path, ec)) return s;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    bool ok = false;
    nlohmann::json j = json_parse_safe(ss.str(), ok);
    // The stream test catches a file that exists but could not be opened.
    if (!in || !ok || !j.is_object()) {
        show_debug_message("platform settings: " + path + " is no JSON object; using the defaults");
        return s;
    }
    // The file's own folder is the base, so relative paths in it do not depend on the working
    // directory. For a bare file name that folder is empty and they are kept as written. Refused
    // members just keep their defaults here.
    platform_settings_apply(s, j, std::filesystem::path(path).parent_path().string());
    return s;
}
