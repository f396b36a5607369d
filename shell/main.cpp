// kestomar: the Hebrew passage word-guessing game.
#include "console/terminal_device.h"
#include "shell/program.h"

#include <exception>
#include <iostream>
#include <unistd.h>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    kestomar::RunSettings settings;
    settings.colouredFinalText = ::isatty(STDOUT_FILENO) != 0;
    try {
        return kestomar::runProgram(args, kestomar::openTerminalDevice, std::cout, std::cerr,
                                    settings);
    } catch (const std::exception& e) {
        std::cerr << "kestomar: internal error: " << e.what() << '\n';
        return 70;
    }
}
