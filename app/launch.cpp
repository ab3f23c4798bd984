/*
 * Walks the arguments from left to right and turns each one into a field of LaunchOptions. Numbers
 * go through two strict converters that accept a text only when all of it was read. A repeated
 * option overwrites the earlier value, except for touches, which pile up in a list. The first bad
 * argument ends the walk with its reason in err, and the fields set before it keep their new
 * values.
 */
#include "app/launch.h"

#include <cstdlib>
#include <stdexcept>

namespace {
// stoll stops quietly at the first character it can't use, so n == s.size() is what rejects a
// tail: "12x" reads 2 of 3 characters and fails. Empty text and numbers beyond long long throw,
// which also ends as false. On a rejected tail v has already been changed.
bool to_ll(const std::string& s, long long& v) {
    try {
        size_t n = 0;
        v = std::stoll(s, &n);
        return n == s.size();
    } catch (const std::exception&) {
        return false;
    }
}
// Same whole-text rule as to_ll, for fractions and exponents: "1e2" gives 100.
bool to_d(const std::string& s, double& v) {
    try {
        size_t n = 0;
        v = std::stod(s, &n);
        return n == s.size();
    } catch (const std::exception&) {
        return false;
    }
}
} // namespace

bool parse_launch(int argc, char** argv, LaunchOptions& o, std::string& err) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Captures i by reference, so taking a value also moves the loop past it. The next
        // argument is taken whatever it looks like, which is how a negative number reaches --seed.
        auto val = [&](std::string& out) {
            if (i + 1 >= argc) {
                err = "missing value for " + a;
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        long long n = 0;
        // Help does not end the walk, so a bad option after it still makes the parse fail.
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames") {
            // val may already have written "missing value for --frames"; the test on err keeps
            // that more exact reason. The comma then makes the whole expression false.
            if (!val(v) || !to_ll(v, n) || n < 0) return err = err.empty() ? "bad --frames" : err, false;
            o.frames = n;
        } else if (a == "--os") {
            if (!val(v)) return false;
            if (v != "android" && v != "ios" && v != "windows") return err = "bad --os: " + v, false;
            o.os = v;
        } else if (a == "--lang") {
            if (!val(o.lang)) return false;
        } else if (a == "--online") {
            if (!val(v) || (v != "0" && v != "1")) return err = "bad --online", false;
            o.online = v == "1";
        } else if (a == "--save") {
            if (!val(o.save_dir)) return false;
        } else if (a == "--assets") {
            if (!val(o.assets_dir)) return false;
        } else if (a == "--settings") {
            if (!val(o.settings_file)) return false;
        } else if (a == "--window") {
            if (!val(v)) return false;
            // For "800x600" x is 3, giving 800 and 600. The npos test must come first, because h
            // would otherwise be cut from a position that does not exist.
            auto x = v.find('x');
            long long w, h;
            if (x == std::string::npos || !to_ll(v.substr(0, x), w) || !to_ll(v.substr(x + 1), h) || w < 64 ||
                h < 64)
                return err = "bad --window (WxH)", false;
            o.window_w = static_cast<int>(w);
            o.window_h = static_cast<int>(h);
        } else if (a == "--seed") {
            if (!val(v) || !to_ll(v, n)) return err = "bad --seed", false;
            o.seed = n;
        } else if (a == "--touch") {
            if (!val(v)) return false;
            auto c = v.find(':'), k = v.find(',');
            LaunchOptions::Tap t{};
            // "30:100.5,200" has c = 2 and k = 8, so the frame is "30", X is the 5 characters from
            // 3 and Y is "200". A comma before the colon is refused before k - c - 1 can wrap
            // around, as these are unsigned.
            if (c == std::string::npos || k == std::string::npos || k < c ||
                !to_ll(v.substr(0, c), t.frame) || !to_d(v.substr(c + 1, k - c - 1), t.x) ||
                !to_d(v.substr(k + 1), t.y))
                return err = "bad --touch (FRAME:X,Y)", false;
            o.taps.push_back(t);
        } else if (a == "--screenshot") {
            if (!val(o.screenshot)) return false;
        } else if (a == "--screenshot-at") {
            if (!val(v) || !to_ll(v, n)) return err = "bad --screenshot-at", false;
            o.screenshot_at = n;
        } else if (a == "--record") {
            if (!val(o.record_file)) return false;
        } else if (a == "--replay") {
            if (!val(o.replay_file)) return false;
        } else if (a == "--monkey") {
            // Negative seeds are refused because main reads a monkey_seed below 0 as no monkey
            // run.
            if (!val(v) || !to_ll(v, n) || n < 0)
                return err = err.empty() ? "bad --monkey (SEED >= 0)" : err, false;
            o.monkey_seed = n;
            o.headless = true;
        } else if (a == "--monkey-share") {
            if (!val(v)) return false;
            auto slash = v.find('/');
            long long k, of;
            // "2/4" gives k = 2 and of = 4. The bounds also make the narrowing to int below
            // lossless.
            if (slash == std::string::npos || !to_ll(v.substr(0, slash), k) ||
                !to_ll(v.substr(slash + 1), of) || of < 1 || of > 64 || k < 1 || k > of)
                return err = "bad --monkey-share (K/N, 1 <= K <= N <= 64)", false;
            o.monkey_share = static_cast<int>(k);
            o.monkey_shares = static_cast<int>(of);
        } else {
            err = "unknown option: " + a;
            return false;
        }
    }
    return true;
}

std::string launch_usage() {
    return "usage: game [options]\n"
           "  --help               this text\n"
           "  --headless           run without a window\n"
           "  --frames N           stop after N frames (default: until the game ends)\n"
           "  --os KIND            launch profile: android (default), ios or windows\n"
           "  --lang CODE          device language (default: the system's)\n"
           "  --online 0|1         whether the network answers (default 1)\n"
           "  --save DIR           save area (default: the per-user app folder)\n"
           "  --assets DIR         assets root (default: the generated stand-in pack)\n"
           "  --settings FILE      platform answers and service settings (JSON)\n"
           "  --window WxH         window size in pixels (default 1280x720, at least 64x64)\n"
           "  --seed N             random seed (default: from the clock)\n"
           "  --touch F:X,Y        tap at room coordinates X,Y on frame F (repeatable)\n"
           "  --screenshot FILE    write a PNG of the screen at the end (or at --screenshot-at)\n"
           "  --screenshot-at N    frame of the screenshot\n"
           "  --record FILE        write every input and answer of the run\n"
           "  --replay FILE        run a recording headless and check its end\n"
           "  --monkey SEED        random play over every room, headless\n"
           "  --monkey-share K/N   with --monkey: only every Nth room, from the Kth\n";
}
