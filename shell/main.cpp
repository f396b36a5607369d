// kestomar: the Hebrew passage word-guessing game.
#include "shell/data_folder.h"
#include "shell/program.h"
#include "terminal/terminal_device.h"

#include <cstdlib>
#include <exception>
#include <iostream>

#ifndef KESTOMAR_DATA_FROM_BIN
// Used only when the build sets no folder of its own; the path is relative to the executable's
// folder.
#define KESTOMAR_DATA_FROM_BIN "../share/kestomar"
#endif

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    kestomar::RunSettings settings;
    // If the executable's path cannot be found, dataDir ends up empty.
    settings.dataDir = kestomar::dataFolderFor(kestomar::executablePath(argc > 0 ? argv[0] : ""),
                                               KESTOMAR_DATA_FROM_BIN);
    settings.version = KESTOMAR_VERSION;
    settings.userDataDir =
        kestomar::userDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    // A standard exception that escapes runProgram becomes a message on the error stream and exit
    // code 70, instead of ending the process through std::terminate.
    try {
        return kestomar::runProgram(args, kestomar::openTerminalDevice, std::cout, std::cerr,
                                    settings);
    } catch (const std::exception& e) {
        std::cerr << "kestomar: internal error: " << e.what() << '\n';
        return 70;
    }
}
