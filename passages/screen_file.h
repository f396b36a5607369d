// The screen files scr1 .. scr6 (and scr1.e .. scr6.e in eclipse mode): the
// longer texts of the game, shown with their colour marks.
#pragma once

#include "console/console.h"
#include "passages/catalog.h"

namespace kestomar {

// Shows screen file number in the current window; a "^^" line sends the
// rest to the bottom window (columns 4..36, rows 23..25).
// In eclipse mode a file's ".e" edition is taken where there is one.
void showScreenFile(Console& con, const DataFolders& folders, bool eclipseMode, int number);

} // namespace kestomar
