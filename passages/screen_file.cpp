#include "passages/screen_file.h"

#include "console/text_output.h"
#include "passages/text_file.h"

#include <string>
#include <sys/stat.h>

namespace kestomar {

namespace {

constexpr std::uint8_t topColour = 5;    // magenta
constexpr std::uint8_t bottomColour = 0; // black
constexpr std::size_t screenLineLimit = 255;

std::string inScreenFileDir(const Game& game, const std::string& name) {
    return game.screenFileDir.empty() ? name : game.screenFileDir + "/" + name;
}

// "scr" and the number; in eclipse mode its ".e" edition when that exists.
std::string screenFilePath(const Game& game, int number) {
    const std::string name = "scr" + std::to_string(number).substr(0, 2);
    if (game.eclipseMode) {
        std::string eclipse = inScreenFileDir(game, name + ".e");
        struct stat info {};
        if (::stat(eclipse.c_str(), &info) == 0) return eclipse;
    }
    return inScreenFileDir(game, name);
}

} // namespace

void showScreenFile(Game& game, int number) {
    Console& con = game.console;
    TextFile file(screenFilePath(game, number));
    int row = 1;
    while (!file.atEnd()) {
        ShortText<255> line = file.readLine<screenLineLimit>();
        if (line.contains("^^")) {
            // Everything after the first dividing line goes below the
            // title screen's frame; a later "^^" is shown like any text.
            con.setWindow(4, 23, 36, 25);
            row = 1;
            while (!file.atEnd()) {
                writeMarked(con, 1, row, file.readLine<screenLineLimit>(), bottomColour);
                ++row;
            }
        } else {
            writeMarked(con, 1, row, line, topColour);
            ++row;
        }
    }
    file.close();
}

} // namespace kestomar
