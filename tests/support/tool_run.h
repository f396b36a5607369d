// kestomar-text run in process, as a test calls it: the arguments without
// the program's name in, the exit code and both outputs out.
#pragma once

#include "tools/kestomar_text.h"

#include <sstream>
#include <string>
#include <vector>

namespace kestomar::test {

struct ToolRun {
    int code = 0;
    std::string out;
    std::string err;
};

inline ToolRun runTool(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int code = authoring::runKestomarText(args, out, err);
    return {code, out.str(), err.str()};
}

} // namespace kestomar::test
