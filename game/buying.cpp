// Placeholder until this piece is written; every call fails loudly.
#include "game/buying.h"

#include <stdexcept>

namespace kestomar {

void buyOnBoard(Game&) { throw std::logic_error("not built yet: buyOnBoard"); }
bool nothingLeftToBuy(Game&) { throw std::logic_error("not built yet: nothingLeftToBuy"); }
void moveBoardCursor(Game&, std::uint8_t&, std::uint8_t&, CursorStep) { throw std::logic_error("not built yet: moveBoardCursor"); }
void findOnLine(Game&) { throw std::logic_error("not built yet: findOnLine"); }
void highlightToken(Game&, int, int) { throw std::logic_error("not built yet: highlightToken"); }
void unhighlightToken(Game&, int, int) { throw std::logic_error("not built yet: unhighlightToken"); }

} // namespace kestomar
