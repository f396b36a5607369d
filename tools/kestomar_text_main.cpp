// kestomar-text: the passage author's tool (see tools/kestomar_text.h).
#include "tools/kestomar_text.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return kestomar::authoring::runKestomarText(args, std::cout, std::cerr);
}
