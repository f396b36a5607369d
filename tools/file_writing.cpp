#include "tools/file_writing.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <ostream>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace kestomar::authoring {

namespace {

namespace fs = std::filesystem;

// A name no one can guess beforehand, beside name in its folder.
std::string randomName(const std::string& name) {
    static std::random_device source;
    static constexpr char digits[] = "0123456789abcdef";
    std::string tail;
    for (int i = 0; i < 4; ++i) {
        std::uint32_t bits = source();
        for (int j = 0; j < 4; ++j, bits >>= 4)
            tail += digits[bits & 0xF];
    }
    return "." + name + ".kestomar-text-" + tail;
}

// Renames from to to in folder dir, unless to is there already.
bool renameAside(int dir, const std::string& from, const std::string& to) {
    if (::renameat2(dir, from.c_str(), dir, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without the flag: the name is random, so it is free.
    return ::renameat(dir, from.c_str(), dir, to.c_str()) == 0;
}

// The open folders below the output folder, each opened from the one above
// it without following a link.
class Folders {
  public:
    explicit Folders(fs::path root) : root_(std::move(root)) {}
    Folders(const Folders&) = delete;
    Folders& operator=(const Folders&) = delete;
    ~Folders() {
        for (const auto& [path, fd] : open_)
            ::close(fd);
    }

    // The folder relative below the root, made when missing; -1 after
    // saying why on err.
    int open(const fs::path& relative, std::ostream& err) {
        if (auto known = open_.find(relative); known != open_.end()) return known->second;
        int fd = -1;
        if (relative.empty()) {
            std::error_code noFolder;
            fs::create_directories(root_, noFolder);
            if (noFolder) {
                err << "kestomar-text: cannot make the folder " << root_.string() << ": "
                    << noFolder.message() << "\n";
                return -1;
            }
            fd = ::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (fd < 0) {
                err << "kestomar-text: cannot write to " << root_.string() << ": "
                    << std::strerror(errno) << "\n";
                return -1;
            }
        } else {
            const int above = open(relative.parent_path(), err);
            if (above < 0) return -1;
            const std::string name = relative.filename().string();
            fd = ::openat(above, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (fd < 0 && errno == ENOENT && ::mkdirat(above, name.c_str(), 0777) == 0)
                fd = ::openat(above, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (fd < 0) {
                const int failure = errno;
                struct stat there {};
                const fs::path shown = root_ / relative;
                if (::fstatat(above, name.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0 &&
                    S_ISLNK(there.st_mode))
                    err << "kestomar-text: " << shown.string()
                        << " is a link: no file is written through a link\n";
                else
                    err << "kestomar-text: cannot write to " << shown.string() << ": "
                        << std::strerror(failure) << "\n";
                return -1;
            }
        }
        open_.emplace(relative, fd);
        return fd;
    }

    [[nodiscard]] const fs::path& root() const { return root_; }

  private:
    fs::path root_;
    std::map<fs::path, int> open_;
};

struct Staged {
    int dir = -1;
    std::string name;      // the target's name in dir
    std::string temporary; // the new file's name until it is in place
    fs::path shown;        // the target as messages name it
};

// Makes the new file beside its target; false after saying why.
bool stage(Folders& folders, const NewFile& file, Staged& staged, std::ostream& err) {
    staged.shown = folders.root() / file.relative;
    staged.name = file.relative.filename().string();
    if (staged.name.empty() || staged.name == "." || staged.name == "..") {
        err << "kestomar-text: cannot write " << staged.shown.string() << ": not a file name\n";
        return false;
    }
    staged.dir = folders.open(file.relative.parent_path(), err);
    if (staged.dir < 0) return false;
    // Only a file or a link is ever replaced: a folder (or anything else)
    // where a file goes stops the writing before anything is put in place.
    struct stat there {};
    if (::fstatat(staged.dir, staged.name.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0 &&
        !S_ISREG(there.st_mode) && !S_ISLNK(there.st_mode)) {
        err << "kestomar-text: cannot write " << staged.shown.string()
            << ": something other than a file is there\n";
        return false;
    }
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 8; ++attempt) {
        staged.temporary = randomName(staged.name);
        fd = ::openat(staged.dir, staged.temporary.c_str(),
                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        err << "kestomar-text: cannot write " << staged.shown.string() << ": "
            << std::strerror(errno) << "\n";
        staged.temporary.clear();
        return false;
    }
    std::string_view rest = file.bytes;
    bool written = true;
    while (written && !rest.empty()) {
        const ssize_t n = ::write(fd, rest.data(), rest.size());
        if (n < 0 && errno == EINTR) continue;
        written = n > 0;
        if (written) rest.remove_prefix(static_cast<std::size_t>(n));
    }
    written = written && ::fsync(fd) == 0;
    const int failure = errno;
    written = ::close(fd) == 0 && written;
    if (!written) {
        err << "kestomar-text: cannot write " << staged.shown.string() << ": "
            << std::strerror(failure != 0 ? failure : errno) << "\n";
        return false;
    }
    return true;
}

} // namespace

bool writeFiles(const fs::path& folder, const std::vector<NewFile>& files, std::ostream& err) {
    Folders folders(folder);
    std::vector<Staged> staged(files.size());
    auto removeStaged = [&staged] {
        for (const Staged& file : staged)
            if (!file.temporary.empty()) ::unlinkat(file.dir, file.temporary.c_str(), 0);
    };
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!stage(folders, files[i], staged[i], err)) {
            removeStaged();
            return false;
        }
    }
    // Each target's old file (or link) goes aside under a random name first,
    // then the new one takes its place; on a failure every step is undone in
    // reverse.
    struct Placed {
        const Staged* file;
        std::string aside; // empty: nothing was there
        bool placed = false;
    };
    std::vector<Placed> done;
    auto undo = [&done] {
        for (auto step = done.rbegin(); step != done.rend(); ++step) {
            const Staged& file = *step->file;
            if (step->placed) ::unlinkat(file.dir, file.name.c_str(), 0);
            if (!step->aside.empty())
                ::renameat(file.dir, step->aside.c_str(), file.dir, file.name.c_str());
        }
    };
    for (Staged& file : staged) {
        Placed step{&file, {}, false};
        struct stat there {};
        bool failed = false;
        if (::fstatat(file.dir, file.name.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0) {
            step.aside = randomName(file.name);
            failed = !renameAside(file.dir, file.name, step.aside);
            if (failed) step.aside.clear();
        }
        if (!failed) {
            failed = ::renameat(file.dir, file.temporary.c_str(), file.dir, file.name.c_str()) != 0;
            step.placed = !failed;
            if (step.placed) file.temporary.clear();
        }
        done.push_back(step);
        if (failed) {
            err << "kestomar-text: cannot write " << file.shown.string() << ": "
                << std::strerror(errno) << "\n";
            undo();
            removeStaged();
            return false;
        }
    }
    for (const Placed& step : done)
        if (!step.aside.empty()) ::unlinkat(step.file->dir, step.aside.c_str(), 0);
    // The renames themselves reach the disk with their folders.
    for (const Staged& file : staged)
        ::fsync(file.dir);
    return true;
}

} // namespace kestomar::authoring
