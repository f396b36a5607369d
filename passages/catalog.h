// The passage catalog: the passage directory listed once at start-up.
#pragma once

#include "passages/board.h"

#include <string>
#include <string_view>

namespace kestomar {

// Where the game finds its files.
struct DataFolders {
    // Where the screen files are looked up: empty for the working directory.
    std::string screenFileDir;
    // The installed data folder: the screen files and the passage folder
    // are taken from it when the working directory has none. Empty: none.
    std::string dataDir;
    // The user's own data folder ($XDG_DATA_HOME/kestomar): its passage
    // folder comes before the installed one. Empty: none.
    std::string userDir;
    // Whether the passage folder was named with -D, which is taken as given.
    bool dirGiven = false;
};

// Lists passageDir into the catalog (file names and titles); passageCount
// is 0 when the directory holds no passage file, or cannot be listed.
void scanPassageDirectory(Catalog& catalog);

// Makes the catalog one passage, chosen: name in folder dir (which ends
// with "/", or is empty), its title the first line of fileBytes as the menu
// aligns it.
void listOnePassage(Catalog& catalog, std::string_view dir, std::string name,
                    std::string_view fileBytes);

// The folder the catalog lists: a folder named with -D as it is given;
// otherwise the default folder in the working directory, or else the
// user's own data folder's one, or else the installed data folder's.
std::string passageFolder(const DataFolders& folders, std::string_view directory);

} // namespace kestomar
