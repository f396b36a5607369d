#include "passages/catalog.h"

#include "console/text_output.h"
#include "passages/text_file.h"

#include <algorithm>
#include <dirent.h>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace kestomar {

namespace {

constexpr int titleWidth = 37; // the menu row's 38 characters, one blank before the title

bool isRegularFile(const std::string& path) {
    // stat follows links and never opens the file, so a named pipe or a
    // device is only looked at, not read.
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

std::vector<std::string> passageFiles(const std::string& dir, std::size_t limit,
                                      const std::function<bool(const std::string&)>& isRegular) {
    // The listing tells most entries' types itself: a regular file is taken
    // and a folder, pipe or device dropped without a look; only a link, or
    // an entry of a file system that does not say, is looked at, and only
    // as far as the first passages the menu holds.
    struct Entry {
        std::string name;
        bool known;
    };
    std::vector<Entry> entries;
    DIR* listing = ::opendir(dir.c_str());
    if (listing == nullptr) return {};
    while (const dirent* entry = ::readdir(listing)) {
        std::string name = entry->d_name;
        if (name.empty() || name.front() == '.') continue;
        if (entry->d_type == DT_REG)
            entries.push_back({std::move(name), true});
        else if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN)
            entries.push_back({std::move(name), false});
    }
    ::closedir(listing);
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.name < b.name; });
    std::vector<std::string> names;
    for (Entry& entry : entries) {
        if (names.size() >= limit) break;
        if (entry.known || isRegular(dir + entry.name)) names.push_back(std::move(entry.name));
    }
    return names;
}

namespace {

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

void scanPassageDirectory(Catalog& catalog, const std::function<void()>& betweenFiles) {
    catalog.passageCount = 0;
    catalog.passageDir.append('/');
    const std::string dir = catalog.passageDir.str();

    const std::vector<std::string> names = passageFiles(dir, catalogCapacity, isRegularFile);
    for (const std::string& name : names) {
        if (betweenFiles) betweenFiles();
        ++catalog.passageCount;
        catalog.fileName(catalog.passageCount) = name;
        TextFile file(dir + name, titleReadLimit);
        ShortText<255> firstLine = file.readLine<255>();
        file.close();
        catalog.title(catalog.passageCount) = menuTitle(firstLine);
    }
    fillTitles(catalog);
}

} // namespace kestomar
