#include "game/goodbye.h"

#include "console/cp862.h"
#include "console/program_exit.h"

namespace kestomar {

void showGoodbye(Game& game) {
    Console& con = game.console;
    // The title word with a blank between its letters, then the farewell
    // (reads: goodbye and see you again).
    const std::string titleLine = cp862("             י נ ו ל ר מ ת") + "\r\n\r\n";
    const std::string farewellLine = cp862("             תוארתהלו םולש") + "\r\n";
    constexpr std::uint8_t titleAttr = 0x8C;    // blinking light red on black
    constexpr std::uint8_t farewellAttr = 0x0D; // light magenta on black

    con.describe({.screen = ScreenKind::finalText});
    con.setTextMode(mode80x25);
    con.textAttr = titleAttr;
    con.writeText(titleLine);
    con.textAttr = farewellAttr;
    con.writeText(farewellLine);
    throw ProgramExit(0, {{titleAttr, titleLine}, {farewellAttr, farewellLine}});
}

} // namespace kestomar
