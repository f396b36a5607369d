// kestomar-text build and convert in folders where someone else has planted
// links: a link at a target is replaced and never written through, a link
// to a folder below OUT stops the build, a link inside SRC is left out with
// a warning, and what the game would refuse is never written.
#include "support/read_file.h"
#include "support/scene.h"
#include "support/tool_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace kestomar {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::runTool;
using test::TempDir;
using test::ToolRun;

// A source the game takes, so that only the links can stop a build.
const std::string goodSource = "כותרת\nטוב[]\n";
// The file another user's link points at; its bytes are also a good source,
// so that a build that read or wrote through a link would take it.
const std::string victimBytes = "כותרת\nרע[]\n";

// Everything under dir, as paths relative to it, in byte order.
std::vector<std::string> entriesUnder(const fs::path& dir) {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        found.push_back(entry.path().lexically_relative(dir).string());
    std::sort(found.begin(), found.end());
    return found;
}

bool isPlainFile(const fs::path& path) {
    return fs::is_regular_file(fs::symlink_status(path));
}

struct Planted {
    fs::path src, out, victim, elsewhere;
};

TEST(LinksInTheFolders, AreNeverWrittenThroughAndTheLinkedFileStaysAsItWas) {
    struct Case {
        const char* what;
        std::function<void(const Planted&)> plant;
        std::function<std::vector<std::string>(const Planted&)> args;
        int code;
        std::function<std::string(const Planted&)> said; // in what the tool says on err
        std::vector<std::string> outAfter;               // what OUT holds afterwards
    };
    auto build = [](const Planted& p) {
        return std::vector<std::string>{"build", p.src.string(), p.out.string()};
    };
    auto nothing = [](const Planted&) { return std::string(); };
    const Case cases[] = {
        {"a link to another user's file at a build's target",
         [](const Planted& p) { fs::create_symlink(p.victim, p.out / "a.txt"); },
         build,
         0,
         nothing,
         {"a.txt"}},
        {"a link to nowhere at a build's target: nothing is made where it points",
         [](const Planted& p) { fs::create_symlink(p.elsewhere / "made.txt", p.out / "a.txt"); },
         build,
         0,
         nothing,
         {"a.txt"}},
        {"a link at the name a build once wrote its new file under",
         [](const Planted& p) {
             fs::create_symlink(p.victim, p.out / ".a.txt.kestomar-text-new");
             fs::create_symlink(p.victim, p.out / ".a.txt.kestomar-text-old");
         },
         build,
         0,
         nothing,
         {".a.txt.kestomar-text-new", ".a.txt.kestomar-text-old", "a.txt"}},
        {"a link to a folder below OUT stops the build, which writes nothing",
         [](const Planted& p) {
             fs::create_directories(p.src / "z");
             std::ofstream(p.src / "z" / "b.txt") << goodSource;
             fs::create_symlink(p.elsewhere, p.out / "z");
         },
         build,
         1,
         [](const Planted& p) { return (p.out / "z").string() + " is a link"; },
         {"z"}},
        {"a link to a file inside SRC is left out with a warning",
         [](const Planted& p) { fs::create_symlink(p.victim, p.src / "c.txt"); },
         build,
         0,
         [](const Planted& p) { return (p.src / "c.txt").string() + ": warning: a link"; },
         {"a.txt"}},
        {"a link to a folder inside SRC is left out with a warning",
         [](const Planted& p) {
             std::ofstream(p.elsewhere / "d.txt") << goodSource;
             fs::create_symlink(p.elsewhere, p.src / "linked");
         },
         build,
         0,
         [](const Planted& p) { return (p.src / "linked").string() + ": warning: a link"; },
         {"a.txt"}},
        {"a link to another user's file at convert's target",
         [](const Planted& p) { fs::create_symlink(p.victim, p.out / "a.txt"); },
         [](const Planted& p) {
             return std::vector<std::string>{"convert", (p.src / "a.txt").string(),
                                             (p.out / "a.txt").string()};
         },
         0,
         nothing,
         {"a.txt"}},
        {"convert of a passage the game refuses writes nothing, the link stays",
         [](const Planted& p) {
             std::ofstream(p.src / "bad.txt") << "כותרת\nהילד הלך.\n";
             fs::create_symlink(p.victim, p.out / "bad.txt");
         },
         [](const Planted& p) {
             return std::vector<std::string>{"convert", (p.src / "bad.txt").string(),
                                             (p.out / "bad.txt").string()};
         },
         1,
         [](const Planted& p) { return "nothing written to " + (p.out / "bad.txt").string(); },
         {"bad.txt"}},
    };
    const mode_t umaskBefore = ::umask(027);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir root;
        const Planted p{root.path() / "src", root.path() / "out", root.path() / "victim.txt",
                        root.path() / "elsewhere"};
        root.write("src/a.txt", goodSource);
        root.write("victim.txt", victimBytes);
        fs::create_directories(p.out);
        fs::create_directories(p.elsewhere);
        c.plant(p);
        const std::vector<std::string> elsewhereBefore = entriesUnder(p.elsewhere);

        const ToolRun ran = runTool(c.args(p));
        EXPECT_EQ(ran.code, c.code) << ran.err;
        const std::string said = c.said(p);
        if (!said.empty()) {
            EXPECT_NE(ran.err.find(said), std::string::npos) << ran.err;
        }

        // Nothing reached through a link changed.
        EXPECT_EQ(readFile(p.victim), victimBytes);
        EXPECT_TRUE(isPlainFile(p.victim));
        EXPECT_EQ(entriesUnder(p.elsewhere), elsewhereBefore);
        // OUT holds what was written and the links that were not in the
        // way, no file left under a passing name.
        EXPECT_EQ(entriesUnder(p.out), c.outAfter) << ran.err;
        if (c.code == 0) {
            const fs::path written = p.out / "a.txt";
            if (!isPlainFile(written)) {
                ADD_FAILURE() << "the link at the target was not replaced";
                continue;
            }
            EXPECT_EQ(readFile(written), cp862("תרתוכ") + "\r\n" + cp862("[]בוט") + "\r\n");
            EXPECT_EQ(fs::status(written).permissions() & fs::perms::all,
                      fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        }
    }
    ::umask(umaskBefore);
}

// A link named OUT itself, or in the path above it, is the user's own
// choice: only what lies below OUT is opened without following links.
TEST(LinksInTheFolders, AnOutputFolderNamedThroughALinkIsWrittenInto) {
    TempDir root;
    root.write("src/a.txt", goodSource);
    fs::create_directories(root.path() / "real");
    fs::create_symlink(root.path() / "real", root.path() / "out");
    const ToolRun ran =
        runTool({"build", (root.path() / "src").string(), (root.path() / "out").string()});
    EXPECT_EQ(ran.code, 0) << ran.err;
    EXPECT_TRUE(isPlainFile(root.path() / "real" / "a.txt"));
}

} // namespace
} // namespace kestomar
