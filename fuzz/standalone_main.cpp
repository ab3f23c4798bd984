// Runs a fuzz target without libFuzzer: every file of the seed corpus, then mutations of them
// (byte flips, cuts, splices, JSON values swapped for odd ones), so a short run of every target
// is part of the tests. A fault aborts, as it would under the fuzzer.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/io/json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// Weak, so a target that defines no initializer still links; the name is then a null address,
// which main tests before calling.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {
namespace fs = std::filesystem;
using nlohmann::json;

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, which then runs as an empty seed.
std::string read_all(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// Values that loaders meet in damaged files.
json odd_value(std::mt19937_64& rng) {
    // The lowest 64-bit integer is written as a subtraction because its digits without the sign do
    // not fit a long long. The table is built once and copied from.
    static const json odd[] = {nullptr,
                               true,
                               false,
                               0,
                               -1,
                               1e308,
                               -1e308,
                               9223372036854775807LL,
                               -9223372036854775807LL - 1,
                               18446744073709551615ULL,
                               0.5,
                               1e-320,
                               "",
                               "x",
                               "../../etc/passwd",
                               "/abs/path",
                               std::string(4096, 'a'),
                               "\xc3\xa9\xe2\x82\xac",
                               json::array(),
                               json::object(),
                               json::array({1, 2, 3}),
                               json::object({{"$datetime", "x"}}),
                               json::object({{"$datetime", 1e300}})};
    return odd[std::uniform_int_distribution<size_t>(0, std::size(odd) - 1)(rng)];
}

// A random node of the document, by walking down from the root.
json* random_node(json& j, std::mt19937_64& rng) {
    json* n = &j;
    // Each level goes deeper with a chance of two in three, so a non-empty root is itself picked
    // about a third of the time. The pointer leads into the caller's document, and writing through
    // it changes that document.
    while ((n->is_object() || n->is_array()) && !n->empty() && rng() % 3 != 0) {
        auto i = std::uniform_int_distribution<size_t>(0, n->size() - 1)(rng);
        auto it = n->begin();
        std::advance(it, i);
        n = &*it;
    }
    return n;
}

std::string mutate_json(const std::string& in, std::mt19937_64& rng) {
    // The mutator itself walks and prints documents recursively: deep ones stay as they are.
    int depth = 0, most = 0;
    // Depth is counted on the raw text, before the parser builds anything: [{"a":[]}] climbs 1, 2,
    // 3 and falls back to 0, so most is 3.
    for (char c : in)
        most = std::max(most, depth += c == '[' || c == '{' ? 1 : c == ']' || c == '}' ? -1 : 0);
    if (most > 1000) return in;
    // With exceptions off, text that is no JSON comes back as a discarded value, and the input is
    // returned unchanged.
    json j = json::parse(in, nullptr, false);
    if (j.is_discarded()) return in;
    int edits = 1 + int(rng() % 4);
    // A new node is drawn for every edit, since the edit before may have replaced the part of the
    // tree that the old pointer led to.
    for (int e = 0; e < edits; ++e) {
        json* n = random_node(j, rng);
        switch (rng() % 6) {
        case 0:
            *n = odd_value(rng);
            break;
        case 1:
            // Only a non-empty object loses a member here; anything else, arrays included, is
            // replaced whole.
            if (n->is_object() && !n->empty())
                n->erase(n->begin());
            else
                *n = odd_value(rng);
            break;
        case 2:
            // A plain value has no place for a new member, so this edit leaves it alone.
            if (n->is_array())
                n->push_back(odd_value(rng));
            else if (n->is_object())
                (*n)["k" + std::to_string(rng() % 100)] = odd_value(rng);
            break;
        case 3: {
            // Wrapped by moving: copying the nest at every level made this quadratic.
            json deep = odd_value(rng);
            for (int d = 0; d < 200; ++d) {
                json outer = json::array();
                outer.push_back(std::move(deep));
                deep = std::move(outer);
            }
            *n = std::move(deep);
            break;
        }
        case 4:
            // A number changes sign and size, so 5 becomes -14 as a double. A string is reversed
            // byte by byte, which can break its UTF-8.
            if (n->is_number())
                *n = n->get<double>() * -3 + 1;
            else if (n->is_string()) {
                const std::string t = n->get<std::string>();
                *n = std::string(t.rbegin(), t.rend());
            } else
                *n = odd_value(rng);
            break;
        default:
            // A container turns into a string holding its own JSON text, so a loader meets text
            // where it expects an object or array.
            if (n->is_object() || n->is_array())
                *n = json(n->dump(-1, ' ', false, json::error_handler_t::replace));
            break;
        }
    }
    // The replace handler is needed because reversed strings may hold broken UTF-8, on which the
    // default dump throws.
    return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string mutate_bytes(std::string s, const std::vector<std::string>& pool, std::mt19937_64& rng) {
    int edits = 1 + int(rng() % 8);
    for (int e = 0; e < edits; ++e) {
        // The length is taken afresh for each edit because the edits change it. Every % n needs n
        // above 0, so on an empty string only the token and the splice can do anything.
        size_t n = s.size();
        switch (rng() % 7) {
        case 0:
            if (n) s[rng() % n] ^= char(1u << (rng() % 8));
            break;
        case 1:
            if (n) s[rng() % n] = char(rng());
            break;
        case 2:
            if (n) s.resize(rng() % n); // cut short
            break;
        case 3:
            // Removes up to 16 bytes; erase stops at the end of the string by itself.
            if (n) s.erase(rng() % n, 1 + rng() % 16);
            break;
        case 4: {
            static const char* tokens[] = {"{",    "}",  "[",     "]",  "\"",   ":",       ",",
                                           "null", "-1", "1e999", "\n", "\r\n", "\\u0000", "\\ud800",
                                           "\xff", "0",  "nan",   "#",  ";",    "="};
            s.insert(n ? rng() % n : 0, tokens[rng() % std::size(tokens)]);
            break;
        }
        case 5:
            if (n) {
                // Repeats a stretch of up to 64 bytes at another place, clamped to what follows a:
                // with n = 10 and a = 8, at most 2 bytes.
                size_t a = rng() % n, len = std::min<size_t>(n - a, 1 + rng() % 64);
                s.insert(rng() % n, s.substr(a, len));
            }
            break;
        default: {
            const std::string& o = pool[rng() % pool.size()];
            // Joins the head of this string to the tail of a seed: "abcdef" cut at 2 and "12345"
            // taken from 3 give "ab45".
            if (!o.empty()) s = s.substr(0, n ? rng() % n : 0) + o.substr(rng() % o.size());
            break;
        }
        }
    }
    // Repeats and splices can make the string grow, so it is held to 1,048,576 bytes.
    if (s.size() > 1 << 20) s.resize(1 << 20);
    return s;
}

// The length goes along with the pointer, so zero bytes inside the input reach the target.
int run(const std::string& s) {
    return LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(s.data()), s.size());
}

// Documents nested 200,000 deep, bare and as a member: a reader that copies, prints or walks
// one recursively runs out of stack, so each must be refused as a damaged file.
std::vector<std::string> deep_cases() {
    const size_t n = 200000;
    const std::string arrays = std::string(n, '[') + std::string(n, ']');
    std::string objects;
    // Each level takes five bytes to open and one to close, 1,200,000 for the whole nest.
    objects.reserve(n * 6);
    for (size_t i = 0; i < n; ++i)
        objects += "{\"a\":";
    objects += "1" + std::string(n, '}');
    return {arrays, "{\"run\":1,\"deep\":" + arrays + "}", objects};
}
} // namespace

int main(int argc, char** argv) {
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    long mutations = 2000;
    uint64_t seed = 1;
    std::vector<std::string> pool;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // An option given last, without its value, falls through to the path tests and normally
        // ends in the usage text.
        if (a == "--mutations" && i + 1 < argc)
            mutations = std::atol(argv[++i]);
        else if (a == "--seed" && i + 1 < argc)
            seed = std::strtoull(argv[++i], nullptr, 10);
        else if (fs::is_directory(a)) {
            std::vector<fs::path> files;
            for (auto& e : fs::directory_iterator(a))
                if (e.is_regular_file()) files.push_back(e.path());
            // Directory order is not fixed. Sorting gives the pool a stable order, without which
            // the same seed would pick different files.
            std::sort(files.begin(), files.end());
            for (auto& f : files)
                pool.push_back(read_all(f));
        } else if (fs::is_regular_file(a)) {
            pool.push_back(read_all(a));
        } else {
            std::fprintf(stderr, "usage: %s CORPUS_DIR_OR_FILE... [--mutations N] [--seed S]\n", argv[0]);
            return 2;
        }
    }
    // The pool must hold at least one entry, as the picks below take a remainder by its size.
    if (pool.empty()) pool.push_back("");
    const auto t0 = std::chrono::steady_clock::now();
    for (auto& s : pool)
        run(s);
    // The deep cases run once and stay out of the pool, so mutations never start from them.
    for (auto& s : deep_cases())
        run(s);
    std::mt19937_64 rng(seed);
    for (long m = 0; m < mutations; ++m) {
        const std::string& base = pool[rng() % pool.size()];
        // A seed that is no JSON comes back unchanged from mutate_json and is simply run again.
        run(rng() % 2 ? mutate_json(base, rng) : mutate_bytes(base, pool, rng));
    }
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("%zu seeds and %ld mutations in %.1f s\n", pool.size(), mutations, secs);
    return 0;
}
