// Placeholder until this piece is written; every call fails loudly.
#include "game/computer.h"

#include <stdexcept>

namespace kestomar {

void playAgainstComputer(Game&) { throw std::logic_error("not built yet: playAgainstComputer"); }
ShortText<30> chooseComputerWord(Game&) { throw std::logic_error("not built yet: chooseComputerWord"); }

} // namespace kestomar
