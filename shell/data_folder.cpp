/*
 * Works out folder paths from the running executable and from environment values. The result of
 * executablePath feeds dataFolderFor, and an empty string means no path was found at each stage.
 */
#include "shell/data_folder.h"

#include <array>
#include <filesystem>
#include <unistd.h>

namespace kestomar {

std::string executablePath(std::string_view startedAs) {
    std::array<char, 4096> buffer{};
    // readlink adds no terminator, so the string is built from the returned length.
    ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (length > 0) return std::string(buffer.data(), static_cast<std::size_t>(length));
    // Without /proc, a program started by a path knows where it is; one
    // found on the PATH does not.
    if (startedAs.find('/') == std::string_view::npos) return {};
    std::error_code failed;
    std::filesystem::path whole = std::filesystem::absolute(std::string(startedAs), failed);
    return failed ? std::string() : whole.string();
}

std::string dataFolderFor(std::string_view executable, std::string_view relative) {
    if (executable.empty()) return {};
    std::filesystem::path folder = std::filesystem::path(std::string(executable)).parent_path();
    // With "/usr/bin/kestomar" and "../share/kestomar" this gives "/usr/share/kestomar"; the steps
    // are resolved in the text alone, without following links.
    std::filesystem::path data = (folder / std::string(relative)).lexically_normal();
    std::string text = data.string();
    // A normalized path can keep a final slash; the size test spares the root "/".
    if (text.size() > 1 && text.ends_with('/')) text.pop_back();
    return text;
}

std::string userDataFolder(const char* xdgDataHome, const char* home) {
    if (xdgDataHome != nullptr && xdgDataHome[0] == '/')
        return std::string(xdgDataHome) + "/kestomar";
    if (home != nullptr && home[0] == '/') return std::string(home) + "/.local/share/kestomar";
    return {};
}

} // namespace kestomar
