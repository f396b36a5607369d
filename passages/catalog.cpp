// Placeholder until this piece is written; every call fails loudly.
#include "passages/catalog.h"

#include <stdexcept>

namespace kestomar {

void scanPassageDirectory(Game&) { throw std::logic_error("not built yet: scanPassageDirectory"); }

} // namespace kestomar
