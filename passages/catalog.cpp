#include "passages/catalog.h"

#include "console/text_output.h"
#include "passages/text_file.h"

#include <algorithm>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace kestomar {

namespace {

constexpr int titleWidth = 37; // the menu row's 38 characters, one blank before the title

// The passage files of a directory: its regular files (a link counts as the
// file it names), hidden names left out, in byte order of their names so
// that the menu reads the same on every machine. A directory that cannot be
// listed has none.
std::vector<std::string> passageFiles(const std::string& dir) {
    std::vector<std::string> names;
    DIR* listing = ::opendir(dir.c_str());
    if (listing == nullptr) return names;
    while (const dirent* entry = ::readdir(listing)) {
        std::string name = entry->d_name;
        if (name.empty() || name.front() == '.') continue;
        // stat follows links and never opens the file, so a named pipe or a
        // device is only looked at, not read.
        struct stat info {};
        if (::stat((dir + name).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        names.push_back(std::move(name));
    }
    ::closedir(listing);
    std::sort(names.begin(), names.end());
    return names;
}

bool isFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A passage's first line as the menu shows it.
ShortText<40> menuTitle(ShortText<255> firstLine) {
    padText(firstLine, titleWidth);
    return ShortText<40>(firstLine);
}

void fillTitles(Catalog& catalog) {
    for (int slot = catalog.passageCount + 1; slot <= catalogCapacity; ++slot)
        catalog.title(slot) = titleFiller;
}

} // namespace

void listOnePassage(Catalog& catalog, std::string_view dir, std::string name,
                    std::string_view fileBytes) {
    catalog.passageDir = ShortText<255>(dir);
    catalog.fileName(1) = std::move(name);
    TextLines lines(fileBytes);
    catalog.title(1) = menuTitle(ShortText<255>(lines.readLine(255)));
    catalog.passageCount = 1;
    catalog.selectedPassage = 1;
    fillTitles(catalog);
}

std::string passageFolder(const DataFolders& folders, std::string_view directory) {
    std::string given(directory);
    if (folders.dirGiven || isFolder(given)) return given;
    for (const std::string* data : {&folders.userDir, &folders.dataDir}) {
        if (data->empty()) continue;
        std::string there = *data + "/" + given;
        if (isFolder(there)) return there;
    }
    return given;
}

void scanPassageDirectory(Catalog& catalog) {
    catalog.passageCount = 0;
    catalog.passageDir.append('/');
    const std::string dir = catalog.passageDir.str();

    std::vector<std::string> names = passageFiles(dir);
    if (names.size() > catalogCapacity) names.resize(catalogCapacity);
    for (const std::string& name : names) {
        ++catalog.passageCount;
        catalog.fileName(catalog.passageCount) = name;
        TextFile file(dir + name);
        ShortText<255> firstLine = file.readLine<255>();
        file.close();
        catalog.title(catalog.passageCount) = menuTitle(firstLine);
    }
    fillTitles(catalog);
}

} // namespace kestomar
