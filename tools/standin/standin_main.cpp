/*
 * Runs the pack generator from the command line in two stages: the whole data folder is read into
 * one StandinData, then build_standin works from that and the output folder. Bad data therefore
 * ends the run before the build is called. Errors go to err and the closing summary to out.
 */
#include "tools/standin/standin_main.h"

#include <chrono>
#include <cstdio>

#include "tools/standin/pack_builder.h"
#include "tools/standin/standin_data.h"

namespace standin {

int standin_main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 2) {
        err << "usage: standin_gen <data-dir> <out-dir>\n";
        return 2;
    }
    // Started before the load, so the seconds in the summary cover reading and building together.
    auto t0 = std::chrono::steady_clock::now();
    StandinData data;
    try {
        data = load_standin_data(args[0]);
    } catch (const DataError& e) {
        err << "standin_gen: error: " << e.what() << "\n";
        return 1;
    }
    BuildReport r;
    try {
        r = build_standin(data, args[1], out);
    } catch (const std::exception& e) {
        err << "standin_gen: error: " << e.what() << "\n";
        return 1;
    }
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    char line[160];
    // snprintf cuts the text at the buffer's size instead of running past it.
    std::snprintf(line, sizeof line,
                  "standin: %zu entries, %d written, %d unchanged, %d removed, %zu packs (%.2f s)\n",
                  data.entries.size(), r.written, r.unchanged, r.removed, data.packs.size(), secs);
    out << line;
    return 0;
}

} // namespace standin
