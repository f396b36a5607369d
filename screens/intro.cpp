// Placeholder until this piece is written; every call fails loudly.
#include "screens/intro.h"

#include <stdexcept>

namespace kestomar {

void showIntro(Game&) { throw std::logic_error("not built yet: showIntro"); }
void showTitleScreen(Game&) { throw std::logic_error("not built yet: showTitleScreen"); }

} // namespace kestomar
