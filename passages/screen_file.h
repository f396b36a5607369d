// The screen files scr1 .. scr6 (and scr1.e .. scr6.e in eclipse mode): the
// longer texts of the game, shown with their colour marks.
#pragma once

#include "console/console.h"
#include "passages/catalog.h"

#include <array>

namespace kestomar {

// The window below the title screen's frame (left, top, right, bottom)
// that takes a screen file's lines after its dividing line.
inline constexpr std::array<int, 4> screenFileBottomWindow = {4, 23, 36, 25};

// Shows screen file number in the current window; a "^^" line sends the
// rest to screenFileBottomWindow.
// In eclipse mode a file's ".e" edition is taken where there is one.
void showScreenFile(Console& con, const DataFolders& folders, bool eclipseMode, int number);

} // namespace kestomar
