// Placeholder until this piece is written; every call fails loudly.
#include "game/input_lines.h"

#include <stdexcept>

namespace kestomar {

void readNameLine(Game&, ShortText<15>&) { throw std::logic_error("not built yet: readNameLine"); }
GuessAction readGuessLine(Game&, ShortText<15>&) { throw std::logic_error("not built yet: readGuessLine"); }

} // namespace kestomar
