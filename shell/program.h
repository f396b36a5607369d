// The program's entry: the command line, start-up, and the one door through
// which every ending passes.
#pragma once

#include "console/device.h"
#include "console/program_exit.h"
#include "console/text_sink.h"
#include "game/game_state.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kestomar {

// The game's usage text: the options the parser takes besides -H itself.
// An option it does not name, -A among them, is answered with
// illegalParameter.
inline constexpr std::string_view usageLine = "use : kestomar [-Ddirname] [-E (for eclipsemode)]";
inline constexpr std::string_view illegalParameter = "parameter not legal";

// The answers to --help and --version, as GNU programs give them.
std::string helpText();
std::string versionText(std::string_view version);

struct Arguments {
    bool legal = true;
    bool eclipseMode = false;
    ShortText<80> dirArgument{"TEXT"};
    bool dirGiven = false; // a -D was among the arguments
};

// Examines the arguments from the first to the last; writes the usage line
// and "parameter not legal" to out, without line ends.
Arguments parseArguments(const std::vector<std::string>& args, const TextSink& out);

// The start-up screens: catalog, intro, the wait, title, instructions.
void startUp(Game& game, const ShortText<80>& directory);

// Settings a test may give a run; the real program uses the defaults.
struct RunSettings {
    std::string screenFileDir; // empty: the working directory
    std::string dataDir;       // the installed data folder; empty: none
    std::string userDataDir;   // the user's own data folder; empty: none
    std::string version;       // what --version prints
    std::uint8_t initialMode = 3;
    // Handed the run's game once it exists, before start-up: lets a test
    // look at the state of a whole run while it plays.
    std::function<void(Game&)> watchGame;
    // What the edition is told of each game (the page keeps results).
    GameHooks hooks;
};

// Runs the program to its end and returns the exit code. --help or
// --version among the arguments is answered on out, exit code 0, before
// anything else. The usage line
// and "parameter not legal" go to out. openDevice is called after the
// arguments are examined; it may end the program itself (by throwing
// ProgramExit) when there is no terminal, and its final text then goes to
// err. Every other ending is handed to the device's finish, which shows
// the final text its own way.
int runProgram(const std::vector<std::string>& args,
               const std::function<std::unique_ptr<Device>()>& openDevice, const TextSink& out,
               const TextSink& err, const RunSettings& settings = {});

} // namespace kestomar
