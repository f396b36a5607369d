// A data folder at the top of the file system: "/" is the folder's whole
// name, kept with its slash, while any other folder loses a trailing one.
#include "shell/data_folder.h"

#include <gtest/gtest.h>

namespace kestomar {
namespace {

TEST(DataFolder, TheRootFolderKeepsItsSlash) {
    struct Case {
        const char* executable;
        const char* relative;
        const char* folder;
    };
    const Case cases[] = {
        {"/bin/kestomar", "..", "/"},
        {"/bin/kestomar", "../", "/"},
        {"/usr/bin/kestomar", "../..", "/"},
        {"/usr/bin/kestomar", "/", "/"},
        {"/kestomar", ".", "/"},
        {"/usr/bin/kestomar", "../share/", "/usr/share"},
        {"/usr/bin/kestomar", "./", "/usr/bin"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dataFolderFor(c.executable, c.relative), c.folder)
            << c.executable << " " << c.relative;
}

} // namespace
} // namespace kestomar
