// Placeholder until this piece is written; every call fails loudly.
#include "game/turns.h"

#include <stdexcept>

namespace kestomar {

void playOnePlayer(Game&) { throw std::logic_error("not built yet: playOnePlayer"); }
void playTwoPlayers(Game&) { throw std::logic_error("not built yet: playTwoPlayers"); }
void viewPassage(Game&) { throw std::logic_error("not built yet: viewPassage"); }
void viewInstructions(Game&) { throw std::logic_error("not built yet: viewInstructions"); }
void quitPrompt(Game&) { throw std::logic_error("not built yet: quitPrompt"); }

} // namespace kestomar
