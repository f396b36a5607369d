// The passage catalog: the passage directory listed once at start-up.
#pragma once

#include "passages/board.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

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

// The passage files of a directory (which ends with "/"): its regular
// files (a link counts as the file it names), hidden names left out, the
// first limit of them in byte order of their names, so that the menu reads
// the same on every machine. isRegular is asked only of the entries whose
// type the listing does not give (links, file systems that do not say).
// A directory that cannot be listed has none.
std::vector<std::string> passageFiles(const std::string& dir, std::size_t limit,
                                      const std::function<bool(const std::string&)>& isRegular);

// Of each passage file the scan reads only what the menu keeps of its first
// line, so a huge or sparse file costs no more than any other.
inline constexpr std::size_t titleReadLimit = 255;

// Lists passageDir into the catalog (file names and titles); passageCount
// is 0 when the directory holds no passage file, or cannot be listed.
// betweenFiles is called before each file is read, so that a break can end
// the program during the scan. A file that cannot be read ends the program
// with the run-time error report.
void scanPassageDirectory(Catalog& catalog, const std::function<void()>& betweenFiles = {});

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
