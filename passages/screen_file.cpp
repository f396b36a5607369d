// Placeholder until this piece is written; every call fails loudly.
#include "passages/screen_file.h"

#include <stdexcept>

namespace kestomar {

void showScreenFile(Game&, int) { throw std::logic_error("not built yet: showScreenFile"); }

} // namespace kestomar
