// Placeholder until this piece is written; every call fails loudly.
#include "screens/game_screen.h"

#include <stdexcept>

namespace kestomar {

void drawGameScreen(Game&) { throw std::logic_error("not built yet: drawGameScreen"); }
void showPassageView(Game&) { throw std::logic_error("not built yet: showPassageView"); }

} // namespace kestomar
