#pragma once
// The command line of standin_gen: `standin_gen <data-dir> <out-dir>`.
#include <ostream>
#include <string>
#include <vector>

namespace standin {

// args without the program name. Returns the exit status: 0 built, 1 bad data or a failed
// write (the message names the file), 2 wrong usage.
int standin_main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace standin
