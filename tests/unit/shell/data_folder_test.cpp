// Where an installed game looks for its data: next to its own folder.
#include "shell/data_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kestomar {
namespace {

TEST(DataFolder, NamedFromTheExecutablesOwnFolder) {
    struct Case {
        const char* executable;
        const char* relative;
        const char* folder;
    };
    const Case cases[] = {
        {"/usr/bin/kestomar", "../share/kestomar", "/usr/share/kestomar"},
        {"/usr/local/bin/kestomar", "../share/kestomar", "/usr/local/share/kestomar"},
        // a staged or moved install keeps its own data
        {"/tmp/stage/usr/bin/kestomar", "../share/kestomar", "/tmp/stage/usr/share/kestomar"},
        {"/opt/games/kestomar", "data/", "/opt/games/data"},
        {"/usr/bin/kestomar", "../../../../share/kestomar", "/share/kestomar"},
        {"", "../share/kestomar", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dataFolderFor(c.executable, c.relative), c.folder) << c.executable;
}

TEST(DataFolder, TheUsersOwnFolderFromXdgDataHomeOrElseHome) {
    struct Case {
        const char* xdgDataHome; // nullptr: unset
        const char* home;
        const char* folder;
    };
    const Case cases[] = {
        {"/home/dana/data", "/home/dana", "/home/dana/data/kestomar"},
        {nullptr, "/home/dana", "/home/dana/.local/share/kestomar"},
        // an empty or relative value is ignored, as if unset
        {"", "/home/dana", "/home/dana/.local/share/kestomar"},
        {"data", "/home/dana", "/home/dana/.local/share/kestomar"},
        {nullptr, nullptr, ""},
        {nullptr, "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(userDataFolder(c.xdgDataHome, c.home), c.folder)
            << (c.xdgDataHome ? c.xdgDataHome : "(unset)") << " " << (c.home ? c.home : "(unset)");
}

TEST(DataFolder, TheRunningProgramKnowsItsOwnFile) {
    // The name it was started by does not matter where the system knows.
    std::string self = executablePath("shell_tests");
    ASSERT_FALSE(self.empty());
    EXPECT_TRUE(std::filesystem::path(self).is_absolute()) << self;
    EXPECT_EQ(std::filesystem::path(self).filename(), "shell_tests");
}

} // namespace
} // namespace kestomar
