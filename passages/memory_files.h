// Files held in memory by path, as the page's edition hands them to the
// game: the bundled passages and screen files and the player's own files,
// each as bytes. A folder is any path a file's path passes through; a path
// is taken with its repeated and final "/" left out, a relative one as it
// is (the game's working folder is the memory's own).
#pragma once

#include "passages/files.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace kestomar {

// A bundle is one file holding many: the line "kestomar files", then for
// each file a line of its length in decimal, a blank and its path, and its
// bytes right after that line's LF. The web build writes the game's data
// folder in it.
inline constexpr std::string_view bundleHeading = "kestomar files\n";

class MemoryFiles : public Files {
  public:
    // Adds the file, or replaces the one at its path.
    void add(std::string_view path, std::string bytes);
    // Adds every file of a bundle; false, with none of them added, when the
    // bytes are no bundle or end inside it.
    bool addBundle(std::string_view bundle);
    // The bytes of the file at path; nullptr when none is there.
    [[nodiscard]] const std::string* find(std::string_view path) const;

    std::unique_ptr<OpenFile> open(const std::string& path) override;
    FileKind kind(const std::string& path) override;
    std::optional<std::vector<FolderEntry>> list(const std::string& folder) override;

  private:
    std::map<std::string, std::string, std::less<>> files_;
};

} // namespace kestomar
