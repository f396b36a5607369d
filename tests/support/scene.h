// What the tests play on: an in-memory console with a scripted keyboard and
// a fake clock, a fresh game, and small files in a temporary folder.
#pragma once

#include "console/console.h"
#include "console/cp862.h"
#include "console/memory_device.h"
#include "console/program_exit.h"
#include "game/game_state.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace kestomar::test {

// A temporary folder that is removed with the object.
class TempDir {
  public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kestomar-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    // Writes bytes as they are (CP862, line ends included).
    std::filesystem::path write(const std::string& name, std::string_view bytes) const {
        std::filesystem::path file = path_ / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }
    // The folder as the catalog wants it, ending with "/".
    [[nodiscard]] std::string dir() const { return path_.string() + "/"; }

  private:
    std::filesystem::path path_;
};

// Runs with the working directory changed to dir, and changes it back.
struct InFolder {
    std::filesystem::path before = std::filesystem::current_path();
    explicit InFolder(const std::filesystem::path& dir) { std::filesystem::current_path(dir); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;
    ~InFolder() { std::filesystem::current_path(before); }
};

// Lines given in UTF-8 (Hebrew in storage order), joined with CR LF, as CP862.
inline std::string cp862Lines(std::initializer_list<std::string_view> lines) {
    std::string out;
    for (std::string_view line : lines)
        out += cp862(line) + "\r\n";
    return out;
}

// A console and a fresh game on a device of the test's choice.
template <typename DeviceType> struct SceneOn {
    // The device is made from the arguments (a MemoryDevice from its seed).
    template <typename... Args>
    explicit SceneOn(Args&&... args) : device(std::forward<Args>(args)...) {}

    DeviceType device;
    Console console{device};
    Game game{console};

    // A screen row (from 1) as UTF-8, cells in storage order.
    [[nodiscard]] std::string row(int r) const {
        std::string bytes;
        for (int c = 1; c <= console.columns(); ++c)
            bytes += static_cast<char>(console.charAt(c, r));
        return utf8FromCp862(bytes, true);
    }
    // Columns from..to of a row as UTF-8.
    [[nodiscard]] std::string cells(int r, int from, int to) const {
        std::string bytes;
        for (int c = from; c <= to; ++c)
            bytes += static_cast<char>(console.charAt(c, r));
        return utf8FromCp862(bytes, true);
    }
    [[nodiscard]] std::uint8_t attr(int column, int r) const { return console.attrAt(column, r); }
    [[nodiscard]] std::uint8_t ch(int column, int r) const { return console.charAt(column, r); }
};

using Scene = SceneOn<MemoryDevice>;

// Runs body and returns the ProgramExit it ended with, if any.
inline std::optional<ProgramExit> exitOf(const std::function<void()>& body) {
    try {
        body();
    } catch (const ProgramExit& exit) {
        return exit;
    }
    return std::nullopt;
}

} // namespace kestomar::test
