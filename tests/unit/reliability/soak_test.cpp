// Soak play: the whole program, run in-process on the in-memory console,
// played by a random bot through thousands of games in the three modes, in
// normal and eclipse mode, on the bundled passages and on generated ones.
// Every session must end through the goodbye screen; the bot checks the
// board after every load and the counters after every game.
//
// KESTOMAR_SOAK_GAMES sets the number of games of the whole soak (spread
// over its twelve cases); the default is 10,000.
#include "shell/program.h"
#include "soak_bot.h"
#include "support/passage_generator.h"
#include "support/scene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <sstream>
#include <sys/stat.h>

namespace kestomar {
namespace {

using soak::BotDevice;
using soak::BotPlan;
using soak::SoakTally;
namespace fs = std::filesystem;

constexpr int defaultSoakGames = 10'000;
constexpr int soakCases = 12;
constexpr int gamesPerSession = 25;

// One session of the bot on the program, from start-up to its end; a
// failure of the bot's checks fails the test.
int playSession(const std::vector<std::string>& args, const std::string& screenFileDir,
                const BotPlan& plan, SoakTally& tally, soak::SessionRecord& record,
                std::ostringstream& out, std::ostringstream& err) {
    BotDevice* bot = nullptr;
    RunSettings settings;
    settings.screenFileDir = screenFileDir;
    settings.watchGame = [&bot](Game& game) { bot->game = &game; };
    try {
        return runProgram(
            args,
            [&]() -> std::unique_ptr<Device> {
                auto device = std::make_unique<BotDevice>(plan, tally, record);
                bot = device.get();
                return device;
            },
            out, err, settings);
    } catch (const soak::SoakFailure& failure) {
        ADD_FAILURE() << failure.what();
        return -1;
    }
}

int gamesPerCase() {
    int total = defaultSoakGames;
    if (const char* text = std::getenv("KESTOMAR_SOAK_GAMES"); text != nullptr && *text != 0)
        total = std::max(1, std::atoi(text));
    return (total + soakCases - 1) / soakCases;
}

// The folder of generated passages: 45 of them, so the menu has three pages.
const test::TempDir& generatedPassages() {
    static const test::TempDir dir;
    static const bool written = [] {
        test::PassageGenerator generator(424242);
        for (int n = 1; n <= 45; ++n)
            dir.write("gen" + std::to_string(n) + ".txt", generator.next().bytes);
        return true;
    }();
    (void)written;
    return dir;
}

struct SoakCase {
    char modeDigit;
    bool eclipse;
    bool generated;
};

// How a case reads in the list of tests.
void PrintTo(const SoakCase& c, std::ostream* os) {
    *os << "mode key " << c.modeDigit << (c.eclipse ? ", eclipse" : ", normal")
        << (c.generated ? ", generated passages" : ", bundled passages");
}

std::string caseName(const ::testing::TestParamInfo<SoakCase>& info) {
    static constexpr const char* modes[] = {"OnePlayer", "TwoPlayers", "AgainstComputer"};
    const SoakCase& c = info.param;
    return std::string(modes[c.modeDigit - '1']) + (c.eclipse ? "Eclipse" : "Normal") +
           (c.generated ? "Generated" : "Bundled");
}

class Soak : public ::testing::TestWithParam<SoakCase> {};

TEST_P(Soak, SessionsEndThroughTheGoodbyeWithSoundGamesAndCounters) {
    const SoakCase& c = GetParam();
    const std::string dataDir = std::string(KESTOMAR_SOURCE_DIR) + "/data/";
    const std::string passageDir =
        c.generated ? generatedPassages().path().string() : dataDir + "TEXT";
    std::vector<std::string> args = {"-D" + passageDir};
    if (c.eclipse) args.push_back("-E");

    const int wanted = gamesPerCase();
    SoakTally tally;
    std::uint32_t seed = 1000u * static_cast<std::uint32_t>(c.modeDigit) + (c.eclipse ? 100u : 0u) +
                         (c.generated ? 10u : 0u);
    int sessions = 0;
    while (tally.games < wanted) {
        BotPlan plan;
        plan.seed = ++seed;
        plan.games = std::min(gamesPerSession, wanted - tally.games);
        plan.modeDigit = c.modeDigit;
        plan.leaveAtQuitPrompt = sessions % 2 == 0;
        plan.buys = sessions % 3 != 2;
        plan.knowsThePassage = sessions % 4 * 20;
        soak::SessionRecord record;
        std::ostringstream out, err;
        int code = -1;
        code = playSession(args, dataDir, plan, tally, record, out, err);
        ASSERT_FALSE(HasFailure()) << "seed " << plan.seed;
        ++sessions;
        ASSERT_EQ(code, 0) << "seed " << plan.seed << ":\n"
                           << out.str() << record.finalText << err.str();
        ASSERT_NE(record.finalText.find(utf8FromCp862(soak::texts::farewell())), std::string::npos)
            << "seed " << plan.seed << " did not end through the goodbye screen:\n"
            << out.str() << record.finalText;
        ASSERT_TRUE(record.finished)
            << "seed " << plan.seed << ": the end was not handed to the device";
        ASSERT_EQ(record.gamesPlayed, plan.games) << "seed " << plan.seed << " left too early:\n"
                                                  << record.lastMoments;
    }
    EXPECT_GE(tally.games, wanted);
    EXPECT_EQ(tally.gamesByMode[static_cast<std::size_t>(c.modeDigit - '1')], tally.games);
    EXPECT_GE(tally.boardsChecked, tally.games);
    std::cout << "[ soak     ] " << tally.games << " games in " << sessions << " sessions, "
              << tally.keys << " keys (at most " << tally.mostKeysInAGame << " in a game), "
              << tally.wordsTyped << " hidden words typed, " << tally.boardsChecked
              << " loaded boards checked, " << tally.newGamesAsked << " left for a new game, "
              << tally.games - tally.newGamesAsked << " played to the end, " << tally.bells
              << " beeps\n";
}

// Sessions in which, at a random key, something happens to the program's
// files: a passage removed, cut short, overwritten with random bytes,
// turned into a folder or into a named pipe, a screen file removed or
// turned into a folder. The program may play on, or
// end through the goodbye, the passage error report or the run-time error
// report with the system's error number; it must never crash, hang or
// keep the terminal.
TEST(SoakFaults, FilesThatChangeUnderTheGameEndItThroughItsOwnDoors) {
    const std::string dataDir = std::string(KESTOMAR_SOURCE_DIR) + "/data/";
    constexpr int sessions = 240;
    std::mt19937 rng(777);
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    std::map<std::string, int> outcomes;
    int injected = 0;
    SoakTally tally;
    for (int n = 0; n < sessions; ++n) {
        test::TempDir dir;
        test::PassageGenerator generator(static_cast<std::uint32_t>(9000 + n));
        for (int i = 1; i <= 5; ++i)
            dir.write("p" + std::to_string(i) + ".txt", generator.next().bytes);
        fs::create_directory(dir.path() / "screens");
        for (const auto& entry : fs::directory_iterator(dataDir))
            if (entry.is_regular_file())
                fs::copy_file(entry.path(), dir.path() / "screens" / entry.path().filename());
        const fs::path victim = dir.path() / ("p" + std::to_string(pick(1, 5)) + ".txt");
        const int kind = n % 7;
        std::string garbage(static_cast<std::size_t>(pick(0, 3000)), '\0');
        for (char& c : garbage)
            c = static_cast<char>(pick(0, 255));
        const fs::path screen = dir.path() / "screens" / ("scr" + std::to_string(pick(1, 6)));

        BotPlan plan;
        plan.seed = static_cast<std::uint32_t>(5000 + n);
        plan.games = 12;
        plan.knowsThePassage = 30;
        plan.faultAtKey = pick(1, 400);
        plan.fault = [&] {
            ++injected;
            switch (kind) {
            case 0:
                fs::remove(victim);
                break;
            case 1:
                fs::resize_file(victim, fs::file_size(victim) / 2);
                break;
            case 2:
                dir.write(victim.filename().string(), garbage);
                break;
            case 3:
                fs::remove(victim);
                fs::create_directory(victim);
                break;
            case 4:
                fs::remove(victim);
                ::mkfifo(victim.c_str(), 0644);
                break;
            case 5:
                fs::remove(screen);
                fs::create_directory(screen);
                break;
            default:
                fs::remove(screen);
                break;
            }
        };
        soak::SessionRecord record;
        std::ostringstream out, err;
        int code = -1;
        // A board loaded from a file cut short or overwritten is still a
        // board the loader made: the bot's checks hold for it too.
        code = playSession({"-D" + dir.path().string()}, (dir.path() / "screens").string() + "/",
                           plan, tally, record, out, err);
        ASSERT_FALSE(HasFailure()) << "seed " << plan.seed;
        const std::string text = out.str() + record.finalText;
        ASSERT_TRUE(record.finished) << "seed " << plan.seed;
        std::string outcome;
        if (code == 0 && text.find(utf8FromCp862(soak::texts::farewell())) != std::string::npos)
            outcome = "goodbye";
        else if (code == 0 && text.starts_with("mistake in file "))
            outcome = "passage error report";
        else if (code != 0 && text.starts_with("Runtime error " + std::to_string(code) + " at "))
            outcome = "run-time error " + std::to_string(code);
        ASSERT_FALSE(outcome.empty()) << "seed " << plan.seed << " ended with " << code << ":\n"
                                      << text << err.str();
        ++outcomes[outcome];
    }
    std::cout << "[ faults   ] " << injected << " faults injected in " << sessions << " sessions, "
              << tally.games << " games played:";
    for (const auto& [outcome, count] : outcomes)
        std::cout << " " << count << " " << outcome << ";";
    std::cout << "\n";
    // Many faults strike a file the game goes on to read.
    EXPECT_GT(injected, sessions * 9 / 10);
    EXPECT_GT(sessions - outcomes["goodbye"], injected / 4);
}

INSTANTIATE_TEST_SUITE_P(AllModes, Soak,
                         ::testing::Values(SoakCase{'1', false, false}, SoakCase{'2', false, false},
                                           SoakCase{'3', false, false}, SoakCase{'1', true, false},
                                           SoakCase{'2', true, false}, SoakCase{'3', true, false},
                                           SoakCase{'1', false, true}, SoakCase{'2', false, true},
                                           SoakCase{'3', false, true}, SoakCase{'1', true, true},
                                           SoakCase{'2', true, true}, SoakCase{'3', true, true}),
                         caseName);

} // namespace
} // namespace kestomar
