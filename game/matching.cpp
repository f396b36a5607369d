// Placeholder until this piece is written; every call fails loudly.
#include "game/matching.h"

#include <stdexcept>

namespace kestomar {

std::uint8_t revealMatches(Game&, std::string_view, bool, std::uint8_t*, std::uint8_t) { throw std::logic_error("not built yet: revealMatches"); }
bool isGameOver(Game&) { throw std::logic_error("not built yet: isGameOver"); }
TokenClass classifyToken(const Game&, int, int) { throw std::logic_error("not built yet: classifyToken"); }

} // namespace kestomar
