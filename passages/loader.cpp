// Placeholder until this piece is written; every call fails loudly.
#include "passages/loader.h"

#include <stdexcept>

namespace kestomar {

void loadPassage(Game&) { throw std::logic_error("not built yet: loadPassage"); }

} // namespace kestomar
