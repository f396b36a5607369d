#include "passages/catalog.h"

#include "console/text_output.h"
#include "passages/files.h"
#include "passages/text_file.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kestomar {

namespace {

constexpr int titleWidth = 37; // the menu row's 38 characters, one blank before the title

bool isRegularFile(const std::string& path) {
    return gameFiles().kind(path) == FileKind::file;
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
    std::optional<std::vector<FolderEntry>> listing = gameFiles().list(dir);
    if (!listing) return {};
    for (FolderEntry& entry : *listing) {
        if (entry.name.empty() || entry.name.front() == '.') continue;
        if (entry.kind == FileKind::file)
            entries.push_back({std::move(entry.name), true});
        else if (entry.kind == FileKind::unsaid)
            entries.push_back({std::move(entry.name), false});
    }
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
    return gameFiles().kind(path) == FileKind::folder;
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
