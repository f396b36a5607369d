// The data the game ships with: every file made from its UTF-8 source,
// every passage accepted by the loader, every screen file inside the
// window the game shows it in.
#include "console/text_output.h"
#include "game/game_files.h"
#include "passages/catalog.h"
#include "passages/passage_lines.h"
#include "screens/game_screen.h"
#include "support/read_file.h"
#include "support/scene.h"
#include "tools/kestomar_text.h"
#include "tools/source_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

namespace kestomar {
namespace {

using test::readFile;

namespace fs = std::filesystem;
using authoring::checkPassage;
using authoring::convertText;
using authoring::showText;
using authoring::Unconvertible;

const fs::path dataDir = fs::path(KESTOMAR_SOURCE_DIR) / "data";
const fs::path sourceDir = dataDir / "source";

std::vector<fs::path> filesIn(const fs::path& dir) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<fs::path> passages() {
    return filesIn(dataDir / "TEXT");
}

std::vector<fs::path> screenFiles() {
    std::vector<fs::path> files;
    for (const fs::path& file : filesIn(dataDir))
        if (file.filename().string().starts_with("scr")) files.push_back(file);
    return files;
}

TEST(BundledData, EveryFileIsItsSourceConverted) {
    std::vector<fs::path> sources = filesIn(sourceDir / "TEXT");
    for (const fs::path& file : filesIn(sourceDir))
        sources.push_back(file);
    ASSERT_GE(sources.size(), 8u + 12u);
    for (const fs::path& source : sources) {
        fs::path made = dataDir / fs::relative(source, sourceDir);
        std::vector<Unconvertible> bad;
        std::string bytes = convertText(readFile(source), bad);
        EXPECT_TRUE(bad.empty()) << source;
        EXPECT_EQ(bytes, readFile(made)) << made << " is not " << source << " converted";
    }
}

TEST(BundledData, NothingButPassagesWithSourcesInThePassageFolder) {
    // The catalog lists every regular file of TEXT, so a stray file there
    // would be offered as a passage.
    std::set<std::string> made, written;
    for (const fs::path& file : passages())
        made.insert(file.filename().string());
    for (const fs::path& file : filesIn(sourceDir / "TEXT"))
        written.insert(file.filename().string());
    EXPECT_EQ(made, written);
    EXPECT_GE(made.size(), 8u);
}

TEST(BundledData, EveryScreenFileOfBothEditionsExists) {
    for (int n = 1; n <= 6; ++n) {
        EXPECT_TRUE(fs::is_regular_file(dataDir / ("scr" + std::to_string(n)))) << n;
        EXPECT_TRUE(fs::is_regular_file(dataDir / ("scr" + std::to_string(n) + ".e"))) << n;
    }
}

TEST(BundledData, ShowThenConvertGivesEveryFileBack) {
    std::vector<fs::path> files = passages();
    for (const fs::path& file : screenFiles())
        files.push_back(file);
    for (const fs::path& file : files) {
        std::string bytes = readFile(file);
        std::vector<Unconvertible> bad;
        EXPECT_EQ(convertText(showText(bytes), bad), bytes) << file;
        EXPECT_TRUE(bad.empty()) << file;
    }
}

TEST(BundledData, TheGameLoadsEveryPassage) {
    int marked = 0;
    for (const fs::path& file : passages()) {
        std::ostringstream out;
        EXPECT_TRUE(checkPassage(file.string(), out)) << out.str();
        // The titles end with their level, which takes them past the 20
        // characters the game screen shows; nothing else may be passed over.
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);) {
            if (line.find(": warning: ") != std::string::npos) {
                EXPECT_NE(line.find(": warning: title of "), std::string::npos) << line;
            }
        }
        if (out.str().find("with category marks") != std::string::npos) ++marked;
    }
    EXPECT_GE(marked, 2); // eclipse mode needs passages with categories
}

TEST(BundledData, EveryMenuTitleEndsWithTheLevelItsFileNameStartsWith) {
    // Levels 1 to 3 are named in the title in reading order: (רמה א), (רמה ב),
    // (רמה ג). The menu keeps the last 37 characters of a title as stored,
    // which is its beginning in reading order, so a long title loses its level.
    const std::map<char, std::string> levelNames = {
        {'1', " (רמה א)"}, {'2', " (רמה ב)"}, {'3', " (רמה ג)"}};
    test::Scene scene;
    scene.game.catalog.passageDir = ShortText<255>((dataDir / "TEXT").string());
    scanPassageDirectory(scene.game.catalog);
    ASSERT_GE(scene.game.catalog.passageCount, 1);
    std::map<char, int> perLevel;
    char previous = '1';
    for (int n = 1; n <= scene.game.catalog.passageCount; ++n) {
        const std::string& name = scene.game.catalog.fileName(n);
        ASSERT_GE(name.size(), 2u) << name;
        auto level = levelNames.find(name[0]);
        ASSERT_TRUE(level != levelNames.end() && name[1] == '-') << name;
        std::string shown = showText(scene.game.catalog.title(n).str() + "\r\n");
        while (!shown.empty() && (shown.back() == '\n' || shown.back() == ' '))
            shown.pop_back();
        EXPECT_TRUE(shown.ends_with(level->second)) << name << ": \"" << shown << "\"";
        EXPECT_GE(name[0], previous) << name << " is listed after a higher level";
        previous = name[0];
        ++perLevel[name[0]];
    }
    for (const auto& [digit, title] : levelNames)
        EXPECT_GE(perLevel[digit], 2) << "level " << digit;
}

TEST(BundledData, EveryTitleIsWholeOnTheGameScreenAndClearOfTheScoreLabels) {
    // The game screen shows 20 characters of a title, centred on column 21
    // of row 1 (columns 11 to 30), between the players' score labels.
    test::Scene scene;
    scene.game.catalog.passageDir = ShortText<255>((dataDir / "TEXT").string());
    scanPassageDirectory(scene.game.catalog);
    ASSERT_GE(scene.game.catalog.passageCount, 1);
    Console& con = scene.console;
    for (int n = 1; n <= scene.game.catalog.passageCount; ++n) {
        SCOPED_TRACE(scene.game.catalog.fileName(n));
        con.setTextMode(mode40x25);
        con.clearWindow();
        scene.game.catalog.selectedPassage = n;
        drawPassageHeading(scene.game);
        std::string row;
        int first = 0, last = 0;
        for (int column = 1; column <= 40; ++column) {
            const std::uint8_t ch = con.cells()[static_cast<std::size_t>(column - 1) * 2];
            row += static_cast<char>(ch == 0 ? ' ' : ch);
            if (ch != ' ' && ch != 0) {
                if (first == 0) first = column;
                last = column;
            }
        }
        std::string whole = scene.game.catalog.title(n).str();
        while (!whole.empty() && whole.back() == ' ')
            whole.pop_back();
        while (!whole.empty() && whole.front() == ' ')
            whole.erase(whole.begin());
        const std::string shownRow = showText(row + "\r\n");
        EXPECT_NE(row.find(whole), std::string::npos)
            << "shown: \"" << shownRow << "\", whole: \"" << showText(whole + "\r\n") << "\"";
        EXPECT_GE(first, 11);
        EXPECT_LE(last, 30);
    }
}

TEST(BundledData, EveryAnswerWritesFinalLettersAtItsEndOnly) {
    // Stored in screen order, a word's last letter is its first byte: there
    // and only there stands the final form of kaf, mem, nun, pe and tsadi.
    const std::string finals = cp862("ךםןףץ");
    const std::string regulars = cp862("כמנפצ");
    for (const fs::path& file : passages()) {
        test::Scene scene;
        listOnePassage(scene.game.catalog, file.parent_path().string() + "/",
                       file.filename().string(), "");
        loadChosenPassage(scene.game);
        for (int line = 1; line <= boardLines; ++line)
            for (int slot = 1; slot <= lineSlots; ++slot) {
                std::istringstream answers(scene.game.board.token(line, slot).answers.str());
                std::string answer;
                while (answers >> answer) {
                    if (answer.size() < 2) continue;
                    const bool finalInside = answer.find_first_of(finals, 1) != std::string::npos;
                    const bool regularAtEnd = regulars.find(answer[0]) != std::string::npos;
                    EXPECT_FALSE(finalInside || regularAtEnd)
                        << file.filename() << " line " << line << ": " << showText(answer + "\r\n");
                }
            }
    }
}

TEST(BundledData, EveryClosingTextIsShownWholeByTheReport) {
    // The report shows the closing lines cut to their width, and of the
    // third only what its first word count leaves uncovered; a bundled
    // passage needs none of that.
    for (const fs::path& file : passages()) {
        const std::string bytes = readFile(file);
        const PassageLayout layout = passageLayout(bytes);
        const std::vector<std::string_view> closing = layout.closingLines();
        EXPECT_FALSE(closing.empty()) << file.filename() << " has no closing text";
        EXPECT_LE(closing.size(), authoring::closingLinesShown)
            << file.filename() << ": a third line is partly covered by the counts";
        for (std::string_view line : closing)
            EXPECT_LE(rightTrimmed(line).size(), closingLineWidth)
                << file.filename() << ": " << showText(std::string(line) + "\r\n");
    }
}

// --- screen files against their windows

// One written cell of a screen-file line: the window column it lands in,
// its byte and the colour writeMarked gives it.
struct Cell {
    int column;
    std::uint8_t byte;
    int colour;
};

std::vector<Cell> cellsOf(std::string_view line, int baseColour) {
    std::vector<Cell> cells;
    int colour = baseColour;
    int column = 1;
    for (char ch : line) {
        auto c = static_cast<std::uint8_t>(ch);
        if (int mark = markColour(c); mark >= 0) {
            colour = colour == mark ? baseColour : mark;
        } else {
            cells.push_back({column++, c, colour});
        }
    }
    return cells;
}

// A screen file as the game divides it: the lines before the first "^^"
// line and the lines after it.
struct ScreenText {
    std::vector<std::vector<Cell>> top, bottom;
};

ScreenText screenText(const fs::path& file) {
    ScreenText text;
    bool divided = false;
    std::istringstream lines(readFile(file));
    std::string line;
    while (std::getline(lines, line, '\n')) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!divided && line.find("^^") != std::string::npos) {
            divided = true;
            continue;
        }
        if (divided) {
            text.bottom.push_back(cellsOf(line, 0));
        } else {
            text.top.push_back(cellsOf(line, 5));
        }
    }
    return text;
}

// Every line inside the window; the window's bottom-right cell stays
// unwritten, because writing it would scroll the window up a line.
void expectInside(const std::vector<std::vector<Cell>>& lines, int rows, int width,
                  const std::string& where) {
    EXPECT_LE(static_cast<int>(lines.size()), rows) << where << ": too many lines";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        const int room = row == rows ? width - 1 : width;
        EXPECT_LE(static_cast<int>(lines[i].size()), room) << where << " line " << row;
    }
}

bool blank(const Cell& cell) {
    return cell.byte == ' ';
}

// The text cells of a line from column from to column to.
std::vector<Cell> within(const std::vector<Cell>& line, int from, int to) {
    std::vector<Cell> part;
    for (const Cell& cell : line)
        if (cell.column >= from && cell.column <= to && !blank(cell)) part.push_back(cell);
    return part;
}

// Line n of the top part; a line the file does not have writes nothing.
std::vector<Cell> lineOf(const ScreenText& text, int n) {
    if (n < 1 || n > static_cast<int>(text.top.size())) return {};
    return text.top[static_cast<std::size_t>(n - 1)];
}

TEST(ScreenFiles, EveryFileFitsItsWindow) {
    struct Window {
        const char* name;
        int rows, width;
    };
    // The instructions, the mode offer and the name prompts stand inside
    // the title screen's large frame; the intro inside its frames; the
    // display options on a cleared screen down to the last row; the
    // instructions of eclipse mode on the whole wide screen.
    const Window windows[] = {
        {"scr1", 11, 34}, {"scr1.e", 25, 80}, {"scr2", 11, 34}, {"scr2.e", 11, 34},
        {"scr3", 11, 26}, {"scr3.e", 11, 26}, {"scr4", 17, 34}, {"scr4.e", 17, 34},
        {"scr5", 11, 34}, {"scr5.e", 11, 34}, {"scr6", 11, 34}, {"scr6.e", 11, 34},
    };
    for (const Window& w : windows) {
        ScreenText text = screenText(dataDir / w.name);
        EXPECT_FALSE(text.top.empty()) << w.name;
        expectInside(text.top, w.rows, w.width, w.name);
        expectInside(text.bottom, 3, 33, std::string(w.name) + " below the frame");
    }
}

TEST(ScreenFiles, NameFieldsAreLeftFree) {
    // Names are typed in screen columns 30 to 36, window columns 27 to 33:
    // the first on screen row 13 (line 5), the second on row 18 (line 10).
    const std::map<std::string, std::vector<int>> fields = {
        {"scr5", {5, 10}}, {"scr5.e", {5, 10}}, {"scr6", {5}}, {"scr6.e", {5}}};
    for (const auto& [name, lines] : fields) {
        ScreenText text = screenText(dataDir / name);
        for (int line : lines)
            EXPECT_TRUE(within(lineOf(text, line), 27, 33).empty()) << name << " line " << line;
    }
}

TEST(ScreenFiles, SecondPlayersPromptLiesWhereItIsRecoloured) {
    // Rows 15 to 17, columns 5 to 35 of the screen change colour once the
    // first name is in: window lines 7 to 9, columns 2 to 32.
    for (const char* name : {"scr5", "scr5.e"}) {
        ScreenText text = screenText(dataDir / name);
        bool prompt = false;
        for (int line = 7; line <= 9; ++line) {
            const std::vector<Cell> cells = lineOf(text, line);
            for (const Cell& cell : cells)
                if (!blank(cell)) {
                    prompt = true;
                    EXPECT_GE(cell.column, 2) << name << " line " << line;
                    EXPECT_LE(cell.column, 32) << name << " line " << line;
                }
        }
        EXPECT_TRUE(prompt) << name;
    }
}

TEST(ScreenFiles, DisplayOptionTextsStandInTheChoosersCells) {
    // Option n is on screen row 10 + 2n, window line 2n + 2. Its right-hand
    // text (the category stays hidden) fills screen columns 23 to 33,
    // window columns 20 to 30; its left-hand text (shown from the start)
    // screen columns 8 to 18, window columns 5 to 15. The left-hand texts
    // are written invisible, grey on the grey background, until the
    // chooser's highlight paints an option shown.
    for (const char* name : {"scr4", "scr4.e"}) {
        ScreenText text = screenText(dataDir / name);
        for (int n = 1; n <= 5; ++n) {
            const std::vector<Cell> cells = lineOf(text, 2 * n + 2);
            std::vector<Cell> right = within(cells, 20, 30);
            std::vector<Cell> left = within(cells, 5, 15);
            EXPECT_FALSE(right.empty()) << name << " option " << n;
            EXPECT_FALSE(left.empty()) << name << " option " << n;
            EXPECT_EQ(within(cells, 1, 4).size() + within(cells, 16, 19).size() +
                          within(cells, 31, 34).size(),
                      0u)
                << name << " option " << n << " has text outside its cells";
            for (const Cell& cell : right)
                EXPECT_NE(cell.colour, 7) << name << " option " << n;
            for (const Cell& cell : left)
                EXPECT_EQ(cell.colour, 7) << name << " option " << n;
        }
        // The arrow legend goes over the first six cells of the first line,
        // and the last row carries the message that refuses a second option.
        EXPECT_TRUE(within(lineOf(text, 1), 1, 6).empty()) << name;
        EXPECT_TRUE(within(lineOf(text, 17), 1, 34).empty()) << name;
        EXPECT_TRUE(text.bottom.empty()) << name;
    }
}

} // namespace
} // namespace kestomar
