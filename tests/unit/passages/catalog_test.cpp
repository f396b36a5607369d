// The passage catalog: the passage directory listed once, the titles
// aligned for the menu, and the endings when there is nothing to play.
#include "passages/catalog.h"
#include "support/scene.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kestomar {
namespace {

using test::Scene;
using test::TempDir;

// A scene whose passage directory is a fresh temporary folder, named as
// the command line gives it (without the separator at its end).
struct CatalogScene : Scene {
    TempDir dir;
    CatalogScene() { game.catalog.passageDir = ShortText<255>(dir.path().string()); }
    std::optional<ProgramExit> scan() {
        return test::exitOf([&] { scanPassageDirectory(game.catalog); });
    }
    std::string name(int n) const { return game.catalog.fileName(n); }
    std::string title(int n) const { return game.catalog.title(n).str(); }
};

std::string spaces(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

TEST(Catalog, PassagesInByteOrderOfTheirNames) {
    CatalogScene s;
    for (const char* file :
         {"b.txt", "a.txt", "C.txt", "a", "10.txt", "9.txt", "longer-name.story"})
        s.dir.write(file, std::string("title of ") + file + "\r\n[]1\r\n");
    ASSERT_FALSE(s.scan());
    const char* order[] = {"10.txt", "9.txt", "C.txt", "a", "a.txt", "b.txt", "longer-name.story"};
    ASSERT_EQ(s.game.catalog.passageCount, 7);
    for (int n = 1; n <= 7; ++n) {
        EXPECT_EQ(s.name(n), order[n - 1]);
        std::string title = std::string("title of ") + order[n - 1];
        EXPECT_EQ(s.title(n), spaces(38 - static_cast<int>(title.size())) + title);
    }
    EXPECT_EQ(s.game.catalog.passageDir, s.dir.dir());
    EXPECT_EQ(s.title(8), "######");
    EXPECT_EQ(s.title(100), "######");
}

TEST(Catalog, OnlyRegularFilesAndLinksToThemAreListed) {
    CatalogScene s;
    s.dir.write("story.txt", "a story\r\n");
    s.dir.write(".hidden.txt", "hidden\r\n");
    std::filesystem::create_directory(s.dir.path() / "folder.txt");
    std::filesystem::create_symlink(s.dir.path() / "story.txt", s.dir.path() / "link.txt");
    std::filesystem::create_symlink(s.dir.path() / "nowhere.txt", s.dir.path() / "broken.txt");
    std::filesystem::create_symlink("/dev/null", s.dir.path() / "device.txt");
    // A named pipe: opening it for reading would wait for a writer, so the
    // test would hang if the catalog ever opened it.
    ASSERT_EQ(::mkfifo((s.dir.path() / "pipe.txt").c_str(), 0644), 0);
    int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::string socketPath = (s.dir.path() / "socket.txt").string();
    ASSERT_LT(socketPath.size(), sizeof(address.sun_path));
    socketPath.copy(address.sun_path, socketPath.size());
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);

    ASSERT_FALSE(s.scan());
    ::close(sock);
    ASSERT_EQ(s.game.catalog.passageCount, 2);
    EXPECT_EQ(s.name(1), "link.txt");
    EXPECT_EQ(s.name(2), "story.txt");
    EXPECT_EQ(s.title(1), spaces(31) + "a story");
}

TEST(Catalog, TheFirstHundredPassagesOnly) {
    CatalogScene s;
    for (int n = 104; n >= 0; --n) {
        char name[16];
        std::snprintf(name, sizeof name, "p%03d.txt", n);
        s.dir.write(name, "passage " + std::to_string(n) + "\r\n");
    }
    ASSERT_FALSE(s.scan());
    EXPECT_EQ(s.game.catalog.passageCount, 100);
    EXPECT_EQ(s.name(1), "p000.txt");
    EXPECT_EQ(s.name(100), "p099.txt");
    EXPECT_EQ(s.title(100), spaces(28) + "passage 99");
}

// A big folder on a slow share: the listing's own entry types are used,
// and only links among the passages the menu takes are looked at.
TEST(Catalog, OnlyTheEntriesTheListingCannotTypeAreLookedAt) {
    TempDir dir;
    for (int n = 0; n < 300; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "p%03d.txt", n);
        dir.write(name, "passage\r\n");
    }
    std::filesystem::create_directory(dir.path() / "a-folder");
    for (const char* link : {"a-link.txt", "q-link.txt"})
        std::filesystem::create_symlink(dir.path() / "p000.txt", dir.path() / link);
    std::vector<std::string> asked;
    const std::vector<std::string> names =
        passageFiles(dir.path().string() + "/", 100, [&](const std::string& path) {
            asked.push_back(std::filesystem::path(path).filename().string());
            return true;
        });
    ASSERT_EQ(names.size(), 100u);
    EXPECT_EQ(names.front(), "a-link.txt");
    EXPECT_EQ(names.back(), "p098.txt");
    // the folder is dropped unasked; the link beyond the hundredth is never reached
    EXPECT_EQ(asked, std::vector<std::string>{"a-link.txt"});
}

TEST(Catalog, TitlesAreRightAlignedToThirtyEightCharacters) {
    struct Case {
        const char* what;
        std::string file;
        std::string title;
    };
    const std::string fifty = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMN";
    const Case cases[] = {
        // Hebrew is stored in visual order: cutting the left end drops the
        // end of the title in reading order.
        {"a first line of 50 characters keeps its last 37", fifty + "\r\n[]1\r\n",
         " " + fifty.substr(13)},
        {"trailing blanks are not counted", "a title   \r\n", spaces(31) + "a title"},
        {"leading blanks are kept", "  two\r\n", spaces(33) + "  two"},
        {"an empty first line", "\r\n[]1\r\n", spaces(38)},
        {"an empty file", "", spaces(38)},
        {"a first line with a lone line feed", "lf only\nsecond\n", spaces(31) + "lf only"},
        {"a title holding the filler", "######\r\n", spaces(32) + "######"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CatalogScene s;
        s.dir.write("p.txt", c.file);
        ASSERT_FALSE(s.scan());
        ASSERT_EQ(s.game.catalog.passageCount, 1);
        EXPECT_EQ(s.title(1), c.title);
        EXPECT_EQ(s.title(2), "######");
    }
}

TEST(Catalog, NothingToPlayLeavesTheCatalogEmpty) {
    struct Case {
        const char* what;
        std::function<void(const TempDir&)> prepare;
        std::string dirSuffix;
    };
    const Case cases[] = {
        {"a missing directory", [](const TempDir&) {}, "/missing"},
        {"an empty directory", [](const TempDir&) {}, ""},
        {"only hidden files and folders",
         [](const TempDir& d) {
             d.write(".story.txt", "hidden\r\n");
             std::filesystem::create_directory(d.path() / "sub");
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CatalogScene s;
        c.prepare(s.dir);
        s.game.catalog.passageDir = ShortText<255>(s.dir.path().string() + c.dirSuffix);
        // Neither a runtime error nor an ending here: start-up says goodbye.
        EXPECT_FALSE(s.scan().has_value());
        EXPECT_EQ(s.game.catalog.passageCount, 0);
        EXPECT_EQ(s.title(1), "######");
    }
}

// Runs body in a child process that cannot read other users' files (as a
// plain user when the tests run as the superuser); its result is the
// child's exit status.
int inUnprivilegedChild(const std::function<int()>& body) {
    pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(120);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 121;
}

TEST(Catalog, APassageFileThatCannotBeReadIsARuntimeError) {
    TempDir dir;
    dir.write("a.txt", "readable\r\n");
    std::filesystem::path locked = dir.write("b.txt", "locked\r\n");
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    ASSERT_EQ(::chmod(locked.c_str(), 0), 0);
    int status = inUnprivilegedChild([&] {
        Scene s;
        s.game.catalog.passageDir = ShortText<255>(dir.path().string());
        std::optional<ProgramExit> exit =
            test::exitOf([&] { scanPassageDirectory(s.game.catalog); });
        if (!exit) return 122;
        std::string text = plainText(*exit);
        std::string expected = "Runtime error " + std::to_string(EACCES) + " at ";
        if (!text.starts_with(expected) || text.find("b.txt") == std::string::npos) return 123;
        return exit->code;
    });
    EXPECT_EQ(status, EACCES);
}

} // namespace
} // namespace kestomar

namespace kestomar {
namespace {

TEST(PassageFolder, TheWorkingDirectorysFolderThenTheUsersThenTheInstalledOneAndMinusDAsGiven) {
    enum From { here, user, installed };
    struct Case {
        const char* what;
        bool given;       // named with -D
        bool inWork;      // the working directory has the folder
        bool inUser;      // the user's data folder has it
        bool inInstalled; // the installed data folder has it
        bool known;       // the run knows the user's and the installed data folders
        From expected;
    };
    const Case cases[] = {
        {"the working directory has it", false, true, true, true, true, here},
        {"the user's folder before the installed one", false, false, true, true, true, user},
        {"only the installed folder has it", false, false, false, true, true, installed},
        {"none has it: the name as it is, for the catalog to find nothing", false, false, false,
         false, true, here},
        {"no data folders known", false, false, true, true, false, here},
        {"-D is taken as given even where only the data folders have it", true, false, true, true,
         true, here},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir work, userData, data;
        if (c.inWork) work.write("TEXT/here.txt", "here\r\n");
        if (c.inUser) userData.write("TEXT/mine.txt", "mine\r\n");
        if (c.inInstalled) data.write("TEXT/installed.txt", "installed\r\n");
        Scene s;
        s.game.folders.dirGiven = c.given;
        if (c.known) {
            s.game.folders.userDir = userData.path().string();
            s.game.folders.dataDir = data.path().string();
        }
        test::InFolder inWork(work.path());
        const std::string expected[] = {"TEXT", userData.path().string() + "/TEXT",
                                        data.path().string() + "/TEXT"};
        EXPECT_EQ(passageFolder(s.game.folders, "TEXT"), expected[c.expected]);
    }
}

TEST(PassageFolder, TheInstalledPassagesAreListedAndLoadedFromTheirOwnFolder) {
    TempDir work, data;
    data.write("TEXT/one.txt", "the one\r\n[]1\r\n");
    Scene s;
    s.game.folders.dataDir = data.path().string();
    test::InFolder inWork(work.path());
    s.game.catalog.passageDir = ShortText<255>(passageFolder(s.game.folders, "TEXT"));
    ASSERT_FALSE(test::exitOf([&] { scanPassageDirectory(s.game.catalog); }));
    ASSERT_EQ(s.game.catalog.passageCount, 1);
    s.game.catalog.selectedPassage = 1;
    EXPECT_EQ(s.game.catalog.selectedPath(), data.path().string() + "/TEXT/one.txt");
}

} // namespace
} // namespace kestomar
