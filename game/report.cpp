// Placeholder until this piece is written; every call fails loudly.
#include "game/report.h"

#include <stdexcept>

namespace kestomar {

void showEndReport(Game&) { throw std::logic_error("not built yet: showEndReport"); }

} // namespace kestomar
