// Placeholder until this piece is written; every call fails loudly.
#include "game/announcements.h"

#include <stdexcept>

namespace kestomar {

std::string scorePercentage(std::uint8_t, std::uint8_t) { throw std::logic_error("not built yet: scorePercentage"); }
std::uint8_t announceGuess(Game&, std::string_view, std::uint8_t&) { throw std::logic_error("not built yet: announceGuess"); }
void drawScoreLine(Game&) { throw std::logic_error("not built yet: drawScoreLine"); }
void drawStatusLines(Game&, bool) { throw std::logic_error("not built yet: drawStatusLines"); }

} // namespace kestomar
