// Placeholder until this piece is written; every call fails loudly.
#include "game/display_options.h"

#include <stdexcept>

namespace kestomar {

void runDisplayOptions(Game&) { throw std::logic_error("not built yet: runDisplayOptions"); }
ShortText<30> chooseDisplayOptions(Game&) { throw std::logic_error("not built yet: chooseDisplayOptions"); }
void applyDisplayOptions(Game&, ShortText<30>) { throw std::logic_error("not built yet: applyDisplayOptions"); }
void highlightOption(Game&, std::uint8_t) { throw std::logic_error("not built yet: highlightOption"); }

} // namespace kestomar
