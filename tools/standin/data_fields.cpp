/*
 * Checks and reads the fields of one JSON object and reports a bad one as a DataError that names
 * the place. The constructor refuses unknown keys before anything is read; type and range are
 * checked later, when a getter asks for a key. The getters for required keys test that the key is
 * present and then call their _or partner, so the fallback they pass is not used.
 */
#include "tools/standin/data_fields.h"

#include <cctype>
#include <cmath>
#include <sstream>

#include "tools/standin/standin_data.h"

namespace standin {
namespace {

// Stream formatting drops trailing zeros, so a bound of 5.0 reads "5" in a message, where
// std::to_string would give "5.000000".
std::string plain(double d) {
    std::ostringstream ss;
    ss << d;
    return ss.str();
}

} // namespace

void data_fail(const std::string& where, const std::string& what) { throw DataError(where + ": " + what); }

// Only the address of obj is kept, so the JSON object must outlive this reader; a temporary would
// leave obj_ dangling.
Fields::Fields(const nlohmann::json& obj, std::string where, std::initializer_list<const char*> allowed)
    : obj_(&obj), where_(std::move(where)) {
    if (!obj.is_object()) fail("must be an object");
    for (const auto& [key, value] : obj.items()) {
        bool known = false;
        for (const char* a : allowed)
            known = known || key == a;
        if (known) continue;
        std::string list;
        for (const char* a : allowed)
            list += std::string(list.empty() ? "" : ", ") + a;
        fail("unknown key \"" + key + "\" (known: " + list + ")");
    }
}

void Fields::fail(const std::string& what) const { data_fail(where_, what); }

std::string Fields::text(const char* key) const {
    if (!has(key)) fail(std::string("\"") + key + "\" is missing");
    return text_or(key, "");
}

std::string Fields::text_or(const char* key, const std::string& fallback) const {
    if (!has(key)) return fallback;
    const auto& v = raw(key);
    if (!v.is_string()) fail(std::string("\"") + key + "\" must be a text");
    return v.get<std::string>();
}

bool Fields::flag_or(const char* key, bool fallback) const {
    if (!has(key)) return fallback;
    const auto& v = raw(key);
    if (!v.is_boolean()) fail(std::string("\"") + key + "\" must be true or false");
    return v.get<bool>();
}

double Fields::number(const char* key, double lo, double hi) const {
    if (!has(key)) fail(std::string("\"") + key + "\" is missing");
    return number_or(key, lo, hi, 0);
}

double Fields::number_or(const char* key, double lo, double hi, double fallback) const {
    // The fallback is returned as given, without the range check.
    if (!has(key)) return fallback;
    const auto& v = raw(key);
    double d = v.is_number() ? v.get<double>() : NAN;
    // A value that is not a number has become NAN, for which both comparisons are false, so the
    // negated test refuses it too. Written as d < lo || d > hi, it would let NAN through.
    if (!(d >= lo && d <= hi))
        fail(std::string("\"") + key + "\" must be a number from " + plain(lo) + " to " + plain(hi));
    return d;
}

int Fields::whole(const char* key, int lo, int hi) const {
    if (!has(key)) fail(std::string("\"") + key + "\" is missing");
    return whole_or(key, lo, hi, 0);
}

int Fields::whole_or(const char* key, int lo, int hi, int fallback) const {
    if (!has(key)) return fallback;
    const auto& v = raw(key);
    // Reading as double lets 3.0 pass as 3 and refuses 3.5, and a number too large for int meets
    // the range test before the cast.
    double d = v.is_number() ? v.get<double>() : NAN;
    if (!(d >= lo && d <= hi) || d != std::floor(d))
        fail(std::string("\"") + key + "\" must be a whole number from " + std::to_string(lo) + " to " +
             std::to_string(hi));
    return static_cast<int>(d);
}

std::optional<uint32_t> Fields::colour(const char* key) const {
    if (!has(key)) return std::nullopt;
    std::string s = text(key);
    bool ok = s.size() == 7 && s[0] == '#';
    for (size_t i = 1; ok && i < s.size(); ++i)
        ok = std::isxdigit(static_cast<unsigned char>(s[i]));
    if (!ok) fail(std::string("\"") + key + "\" must look like \"#55aa33\"");
    // The check above leaves exactly six hex digits, so std::stoul cannot fail and the result fits
    // 24 bits: "#55aa33" gives 0x55aa33.
    return static_cast<uint32_t>(std::stoul(s.substr(1), nullptr, 16));
}

std::vector<std::string> Fields::texts(const char* key) const {
    std::vector<std::string> out;
    if (!has(key)) return out;
    const auto& v = raw(key);
    if (!v.is_array()) fail(std::string("\"") + key + "\" must be a list of texts");
    // An empty list gives the same result as an absent key; one element of another type refuses
    // the whole list.
    for (const auto& e : v) {
        if (!e.is_string()) fail(std::string("\"") + key + "\" must be a list of texts");
        out.push_back(e.get<std::string>());
    }
    return out;
}

} // namespace standin
