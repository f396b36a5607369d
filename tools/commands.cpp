// The commands of kestomar-text: convert, show and check.
#include "tools/kestomar_text.h"

#include "console/console.h"
#include "console/cp862.h"
#include "console/memory_device.h"
#include "console/program_exit.h"
#include "passages/game_state.h"
#include "passages/loader.h"
#include "passages/text_file.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <optional>
#include <ostream>
#include <sstream>

namespace kestomar::authoring {

namespace {

constexpr std::string_view usage =
    "usage: kestomar-text convert IN OUT   UTF-8 in reading order to a CP862 game file\n"
    "       kestomar-text show FILE       a CP862 game file as UTF-8 in reading order\n"
    "       kestomar-text check FILE...   load passages as the game does\n";

// The loader reads only this much of a line; the rest, the line's start in
// reading order, never reaches the board.
constexpr std::size_t lineLimit = 80;

std::optional<std::string> readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return bytes.str();
}

// CP862 text as the terminal should print it: UTF-8, CR LF as LF.
std::string printable(std::string_view cp862Text) {
    std::string plain;
    for (std::size_t i = 0; i < cp862Text.size(); ++i) {
        if (cp862Text[i] == '\r' && i + 1 < cp862Text.size() && cp862Text[i + 1] == '\n') continue;
        plain += cp862Text[i];
    }
    return utf8FromCp862(plain);
}

std::string codePoint(char32_t ch) {
    std::ostringstream text;
    text << "U+" << std::uppercase << std::hex << std::setw(4) << std::setfill('0')
         << static_cast<std::uint32_t>(ch);
    return text.str();
}

int convertCommand(const std::string& inPath, const std::string& outPath, std::ostream& err) {
    std::optional<std::string> text = readWhole(inPath);
    if (!text) {
        err << "kestomar-text: cannot read " << inPath << "\n";
        return 1;
    }
    std::vector<Unconvertible> bad;
    std::string bytes = convertText(*text, bad);
    if (!bad.empty()) {
        for (const Unconvertible& b : bad)
            err << inPath << ":" << b.line << ":" << b.column << ": " << codePoint(b.character)
                << " has no form in the game's code page\n";
        err << "kestomar-text: nothing written to " << outPath << "\n";
        return 1;
    }
    std::ofstream out(outPath, std::ios::binary | std::ios::trunc);
    out << bytes;
    out.close();
    if (!out) {
        err << "kestomar-text: cannot write " << outPath << "\n";
        return 1;
    }
    return 0;
}

int showCommand(const std::string& path, std::ostream& out, std::ostream& err) {
    std::optional<std::string> bytes = readWhole(path);
    if (!bytes) {
        err << "kestomar-text: cannot read " << path << "\n";
        return 1;
    }
    out << showText(*bytes);
    return 0;
}

// The highest board line that holds a token: how long the passage is on
// the screen.
int boardLinesUsed(const Board& board) {
    int used = 0;
    for (int line = 1; line <= boardLines; ++line)
        if (board.token(line, 1).column != 0) used = line;
    return used;
}

// Passage lines longer than the loader reads lose their beginning without
// a word from the game, so the author hears of it here.
void warnOfLongLines(std::string_view bytes, const std::string& path, std::ostream& out) {
    std::istringstream lines{std::string(bytes)};
    std::string line;
    int fileLine = 0;
    while (std::getline(lines, line, '\n')) {
        ++fileLine;
        if (line.ends_with('\r')) line.pop_back();
        if (fileLine > 1 && line.find("^^^") != std::string::npos) return;
        if (fileLine > 1 && line.size() > lineLimit)
            out << path << ": warning: file line " << fileLine << " has " << line.size()
                << " characters; the game keeps the left " << lineLimit
                << ", so the start of the line in reading order is lost\n";
    }
}

} // namespace

bool checkPassage(const std::string& path, std::ostream& out) {
    std::filesystem::path file(path);
    MemoryDevice device;
    Console console(device);
    Game game(console);
    std::string dir = file.parent_path().string();
    game.catalog.passageDir = ShortText<255>(dir.empty() ? std::string("./") : dir + "/");
    game.catalog.fileName(1) = file.filename().string();
    game.catalog.passageCount = 1;
    game.catalog.selectedPassage = 1;
    try {
        std::string title;
        {
            TextFile text(path);
            if (!text.atEnd()) title = text.readLine(255);
            text.close();
        }
        loadPassage(game);
        std::string shownTitle = showText(title);
        if (shownTitle.ends_with('\n')) shownTitle.pop_back();
        const int lines = boardLinesUsed(game.board);
        const int words = game.wordsToFind;
        out << path << ": \"" << shownTitle << "\", " << lines
            << (lines == 1 ? " line, " : " lines, ") << words << (words == 1 ? " word" : " words")
            << " to find, " << (game.hasCategoryMarks ? "with" : "no") << " category marks\n";
        if (std::optional<std::string> bytes = readWhole(path)) warnOfLongLines(*bytes, path, out);
        return true;
    } catch (const ProgramExit& exit) {
        std::string report = printable(plainText(exit));
        out << report;
        if (!report.ends_with('\n')) out << '\n';
        return false;
    } catch (const std::exception& failure) {
        out << path << ": " << failure.what() << "\n";
        return false;
    }
}

int runKestomarText(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() == 3 && args[0] == "convert") return convertCommand(args[1], args[2], err);
    if (args.size() == 2 && args[0] == "show") return showCommand(args[1], out, err);
    if (args.size() >= 2 && args[0] == "check") {
        bool allAccepted = true;
        for (std::size_t i = 1; i < args.size(); ++i)
            allAccepted = checkPassage(args[i], out) && allAccepted;
        return allAccepted ? 0 : 1;
    }
    err << usage;
    return 2;
}

} // namespace kestomar::authoring
