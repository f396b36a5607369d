// The real device: the emulated PC screen drawn on the user's terminal.
#pragma once

#include "console/device.h"

#include <memory>

namespace kestomar {

// Opens the terminal: ends the program (exit code 1, a line on standard
// error) when standard input or output is not a terminal.
std::unique_ptr<Device> openTerminalDevice();

} // namespace kestomar
