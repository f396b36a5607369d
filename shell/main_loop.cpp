// Placeholder until this piece is written; every call fails loudly.
#include "shell/main_loop.h"

#include <stdexcept>

namespace kestomar {

[[noreturn]] void runGames(Game&) { throw std::logic_error("not built yet: runGames"); }
void resetGame(Game&) { throw std::logic_error("not built yet: resetGame"); }
std::uint8_t chooseGameMode(Game&) { throw std::logic_error("not built yet: chooseGameMode"); }

} // namespace kestomar
