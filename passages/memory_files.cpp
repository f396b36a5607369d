/*
 * Keeps whole files in an ordered map from path to bytes and answers from it what a file system
 * would. Paths are normalised both when stored and when looked up, so different spellings meet at
 * one key. Folders are not stored: one exists while some key lies below it, which the sorted order
 * settles with one lower_bound. An opened file reads the map's own bytes without a copy, so its
 * path must not be added again during the reading.
 */
#include "passages/memory_files.h"

#include "passages/text_file.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <utility>

namespace kestomar {

namespace {

// "/a//b/" becomes "/a/b", while "/" and "//" both stay "/", because the final slash is dropped
// only from a longer path.
std::string normalPath(std::string_view path) {
    std::string normal;
    for (char c : path) {
        if (c == '/' && !normal.empty() && normal.back() == '/') continue;
        normal += c;
    }
    if (normal.size() > 1 && normal.back() == '/') normal.pop_back();
    return normal;
}

// Where the paths below folder start in the memory's order: "/" for the
// root, folder + "/" for another; nothing for the empty path, which names
// no folder (as it names none in the C library).
std::string below(const std::string& folder) {
    return folder == "/" ? folder : folder + "/";
}

// Each read shortens the view from the front; once it is empty, read gives 0, which TextFile takes
// as the end.
class MemoryFile : public OpenFile {
  public:
    explicit MemoryFile(std::string_view bytes) : rest_(bytes) {}
    std::size_t read(char* into, std::size_t most) override {
        const std::size_t n = std::min(most, rest_.size());
        std::memcpy(into, rest_.data(), n);
        rest_.remove_prefix(n);
        return n;
    }
    void close() override {}

  private:
    std::string_view rest_;
};

// A folder opened as a file: the C library opens it, and refuses to read it.
class OpenedFolder : public OpenFile {
  public:
    explicit OpenedFolder(std::string path) : path_(std::move(path)) {}
    std::size_t read(char*, std::size_t) override { fileError(EISDIR, "read", path_); }
    void close() override {}

  private:
    std::string path_;
};

} // namespace

void MemoryFiles::add(std::string_view path, std::string bytes) {
    files_.insert_or_assign(normalPath(path), std::move(bytes));
}

// A bundle is parsed in full into views before the first add, so a bad entry near its end leaves
// the map untouched. After the heading, "5 a/b", LF and "hello" store "hello" at "a/b".
bool MemoryFiles::addBundle(std::string_view bundle) {
    if (!bundle.starts_with(bundleHeading)) return false;
    bundle.remove_prefix(bundleHeading.size());
    std::vector<std::pair<std::string_view, std::string_view>> found;
    while (!bundle.empty()) {
        const std::size_t lineEnd = bundle.find('\n');
        if (lineEnd == std::string_view::npos) return false;
        const std::string_view line = bundle.substr(0, lineEnd);
        std::size_t length = 0;
        const auto [afterLength, failed] =
            std::from_chars(line.data(), line.data() + line.size(), length);
        // A missing or too large number sets failed; the end test must precede the look at the
        // character there.
        if (failed != std::errc() || afterLength == line.data() + line.size() ||
            *afterLength != ' ')
            return false;
        const std::string_view path =
            line.substr(static_cast<std::size_t>(afterLength - line.data()) + 1);
        if (path.empty()) return false;
        bundle.remove_prefix(lineEnd + 1);
        // The length is checked against what is left after its own line; a length of 0 is an empty
        // file.
        if (length > bundle.size()) return false;
        found.emplace_back(path, bundle.substr(0, length));
        bundle.remove_prefix(length);
    }
    for (const auto& [path, bytes] : found)
        add(path, std::string(bytes));
    return true;
}

const std::string* MemoryFiles::find(std::string_view path) const {
    auto at = files_.find(normalPath(path));
    return at == files_.end() ? nullptr : &at->second;
}

std::unique_ptr<OpenFile> MemoryFiles::open(const std::string& path) {
    const std::string* bytes = find(path);
    if (bytes == nullptr && kind(path) == FileKind::folder)
        return std::make_unique<OpenedFolder>(path);
    if (bytes == nullptr) fileError(ENOENT, "open", path);
    return std::make_unique<MemoryFile>(*bytes);
}

FileKind MemoryFiles::kind(const std::string& path) {
    const std::string normal = normalPath(path);
    // Without this, below() would turn the empty path into "/" and match the absolute paths.
    if (normal.empty()) return FileKind::missing;
    if (files_.contains(normal)) return FileKind::file;
    const std::string start = below(normal);
    // If the first key not before start lacks the prefix, no key has it. For "a", the key "a.txt"
    // sorts before "a/" and is passed over.
    auto next = files_.lower_bound(start);
    return next != files_.end() && next->first.starts_with(start) ? FileKind::folder
                                                                  : FileKind::missing;
}

std::optional<std::vector<FolderEntry>> MemoryFiles::list(const std::string& folder) {
    if (kind(folder) != FileKind::folder) return std::nullopt;
    const std::string start = below(normalPath(folder));
    std::vector<FolderEntry> entries;
    // With "d/a", "d/s/x" and "d/s/y", listing "d" gives file "a" and folder "s" once: "0" is the
    // character right after "/", so the jump to "d/s0" clears all of "d/s/".
    for (auto at = files_.lower_bound(start); at != files_.end() && at->first.starts_with(start);) {
        const std::string_view rest = std::string_view(at->first).substr(start.size());
        const std::size_t slash = rest.find('/');
        const std::string name(rest.substr(0, slash));
        entries.push_back(
            {name, slash == std::string_view::npos ? FileKind::file : FileKind::folder});
        // the next entry is past every path under this one
        at = slash == std::string_view::npos ? std::next(at)
                                             : files_.lower_bound(start + name + "0");
    }
    return entries;
}

} // namespace kestomar
