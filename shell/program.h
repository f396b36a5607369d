// The program's entry: the command line, start-up, and the one door through
// which every ending passes.
#pragma once

#include "console/device.h"
#include "console/program_exit.h"
#include "game/game_state.h"

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace kestomar {

inline constexpr std::string_view usageLine =
    "use : kestomar [-Ddirname] [-E (for eclipsemode)] [-A (run hebrew support)]";
inline constexpr std::string_view illegalParameter = "parameter not legal";

struct Arguments {
    bool legal = true;
    bool eclipseMode = false;
    ShortText<80> dirArgument{"TEXT"};
    bool dirGiven = false; // a -D was among the arguments
};

// Examines the arguments from the first to the last; writes the usage line
// and "parameter not legal" to out, without line ends.
Arguments parseArguments(const std::vector<std::string>& args, std::ostream& out);

// The start-up screens: catalog, intro, the wait, title, instructions.
void startUp(Game& game, const ShortText<80>& directory);

// Settings a test may give a run; the real program uses the defaults.
struct RunSettings {
    std::string screenFileDir; // empty: the working directory
    std::string dataDir;       // the installed data folder; empty: none
    std::uint8_t initialMode = 3;
    bool colouredFinalText = false; // the final text in its colours (standard output is a terminal)
    // Handed the run's game once it exists, before start-up: lets a test
    // look at the state of a whole run while it plays.
    std::function<void(Game&)> watchGame;
    // Takes the final text in place of out, for a device that shows it
    // itself (the page keeps it beside the last screen, in its colours).
    std::function<void(const ProgramExit&)> showFinalText;
};

// Runs the program to its end and returns the exit code. openDevice is
// called after the arguments are examined; it may end the program itself
// (by throwing ProgramExit) when there is no terminal. Every ending gives
// the device back before the final text is written to out.
int runProgram(const std::vector<std::string>& args,
               const std::function<std::unique_ptr<Device>()>& openDevice, std::ostream& out,
               std::ostream& err, const RunSettings& settings = {});

// Writes a final text: UTF-8, line ends as "\n", coloured when asked.
void writeFinalText(const ProgramExit& exit, std::ostream& out, bool colours);

} // namespace kestomar
