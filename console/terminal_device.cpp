// Placeholder until the terminal device is written.
#include "console/terminal_device.h"

#include <stdexcept>

namespace kestomar {

std::unique_ptr<Device> openTerminalDevice() { throw std::logic_error("not built yet: openTerminalDevice"); }

} // namespace kestomar
