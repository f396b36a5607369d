#include "passages/screen_file.h"

#include "console/text_output.h"
#include "passages/files.h"
#include "passages/text_file.h"

#include <string>
#include <vector>

namespace kestomar {

namespace {

constexpr std::uint8_t topColour = 5;    // magenta
constexpr std::uint8_t bottomColour = 0; // black
constexpr std::size_t screenLineLimit = 255;

bool exists(const std::string& path) {
    return gameFiles().kind(path) != FileKind::missing;
}

std::string inFolder(const std::string& dir, const std::string& name) {
    return dir.empty() ? name : dir + "/" + name;
}

// "scr" and the number; in eclipse mode its ".e" edition when that exists.
// The working directory's files come first; only when it has neither name
// is the installed data folder asked. A file found nowhere keeps the
// working directory's name, which the file-error report then gives.
std::string screenFilePath(const DataFolders& folders, bool eclipseMode, int number) {
    const std::string name = "scr" + std::to_string(number).substr(0, 2);
    std::vector<std::string> dirs{folders.screenFileDir};
    if (!folders.dataDir.empty()) dirs.push_back(folders.dataDir);
    for (const std::string& dir : dirs) {
        if (eclipseMode && exists(inFolder(dir, name + ".e"))) return inFolder(dir, name + ".e");
        if (exists(inFolder(dir, name))) return inFolder(dir, name);
    }
    return inFolder(folders.screenFileDir, name);
}

} // namespace

void showScreenFile(Console& con, const DataFolders& folders, bool eclipseMode, int number) {
    TextFile file(screenFilePath(folders, eclipseMode, number));
    int row = 1;
    while (!file.atEnd()) {
        ShortText<255> line = file.readLine<screenLineLimit>();
        if (line.contains("^^")) {
            // Everything after the first dividing line goes below the
            // title screen's frame; a later "^^" is shown like any text.
            const auto [left, top, right, bottom] = screenFileBottomWindow;
            con.setWindow(left, top, right, bottom);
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
