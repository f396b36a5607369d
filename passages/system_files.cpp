// The terminal edition's files: the C library's, by path.
#include "passages/files.h"
#include "passages/text_file.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kestomar {

namespace {

// Owns one descriptor; it is not copyable, since two owners would close the same number twice.
class SystemFile : public OpenFile {
  public:
    explicit SystemFile(std::string path) : path_(std::move(path)) {
        // O_NONBLOCK: opening a named pipe must not wait for a writer.
        fd_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd_ < 0) fileError(errno, "open", path_);
        // Once open, the descriptor goes back to blocking, or a read from a pipe with no data yet
        // would fail instead of waiting.
        int flags = ::fcntl(fd_, F_GETFL);
        if (flags >= 0) ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK);
    }
    SystemFile(const SystemFile&) = delete;
    SystemFile& operator=(const SystemFile&) = delete;
    // Ignores a failed close, because a destructor must not throw.
    ~SystemFile() override {
        if (fd_ >= 0) ::close(fd_);
    }

    std::size_t read(char* into, std::size_t most) override {
        ssize_t got = 0;
        // A signal may interrupt a read before it has taken anything; that is tried again, not
        // reported.
        do {
            got = ::read(fd_, into, most);
        } while (got < 0 && errno == EINTR);
        if (got < 0) fileError(errno, "read", path_);
        return static_cast<std::size_t>(got);
    }

    void close() override {
        // The member is cleared first, so that neither a second close nor the destructor, after
        // fileError throws, closes the number again.
        int fd = fd_;
        fd_ = -1;
        if (fd >= 0 && ::close(fd) != 0) fileError(errno, "close", path_);
    }

  private:
    std::string path_;
    int fd_ = -1;
};

FileKind kindOfMode(mode_t mode) {
    if (S_ISREG(mode)) return FileKind::file;
    if (S_ISDIR(mode)) return FileKind::folder;
    return FileKind::other;
}

// A folder entry describes a link itself, not its target, and some file systems give no type; both
// stay unsaid, and kind(), which uses stat, can settle them.
FileKind kindOfEntry(unsigned char type) {
    switch (type) {
    case DT_REG:
        return FileKind::file;
    case DT_DIR:
        return FileKind::folder;
    case DT_LNK:
    case DT_UNKNOWN:
        return FileKind::unsaid;
    default:
        return FileKind::other;
    }
}

class SystemFiles : public Files {
  public:
    std::unique_ptr<OpenFile> open(const std::string& path) override {
        return std::make_unique<SystemFile>(path);
    }

    FileKind kind(const std::string& path) override {
        // stat follows links and never opens the file, so a named pipe or a
        // device is only looked at, not read.
        struct stat info {};
        // Any failure of stat counts as missing, a folder on the way that may not be searched
        // included.
        return ::stat(path.c_str(), &info) == 0 ? kindOfMode(info.st_mode) : FileKind::missing;
    }

    std::optional<std::vector<FolderEntry>> list(const std::string& folder) override {
        DIR* listing = ::opendir(folder.c_str());
        if (listing == nullptr) return std::nullopt;
        std::vector<FolderEntry> entries;
        // Entries keep the order readdir gives, which is not sorted; the name is copied because
        // the next call may overwrite the entry.
        while (const dirent* entry = ::readdir(listing)) {
            std::string name = entry->d_name;
            if (name == "." || name == "..") continue;
            entries.push_back({std::move(name), kindOfEntry(entry->d_type)});
        }
        ::closedir(listing);
        return entries;
    }
};

} // namespace

// The one object is made at the first call and lasts until the program ends, so the reference may
// be kept.
Files& editionFiles() {
    static SystemFiles files;
    return files;
}

} // namespace kestomar
