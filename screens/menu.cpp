// Placeholder until this piece is written; every call fails loudly.
#include "screens/menu.h"

#include <stdexcept>

namespace kestomar {

void choosePassage(Game&) { throw std::logic_error("not built yet: choosePassage"); }

} // namespace kestomar
