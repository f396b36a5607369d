// The workshop's entry: a passage the author is typing, converted, loaded
// and drawn as the game screen draws it, on every change. The page gets a
// JSON text (passage text only ever as JSON strings, never as markup) and
// the cells of the screen.
#include "console/console.h"
#include "console/cp862.h"
#include "console/memory_device.h"
#include "console/screen_model.h"
#include "passages/game_state.h"
#include "screens/game_screen.h"
#include "tools/bidi_text.h"
#include "tools/passage_source.h"
#include "web/web_device.h"

#include <emscripten.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

using kestomar::authoring::workshopFileName;

const std::string folder = "/workshop";
std::string result;                                         // the last check's JSON
std::array<std::uint8_t, kestomar::cellArrayBytes> cells{}; // its screen, 40 columns

void appendJsonString(std::string& out, std::string_view utf8) {
    out += '"';
    for (char c : utf8) {
        auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    out += '"';
}

// Stored text (CP862, screen order) in reading order, as UTF-8.
std::string readingOrder(std::string_view stored) {
    std::u32string shown;
    for (char c : stored)
        shown += kestomar::glyphOf(static_cast<std::uint8_t>(c));
    std::string out;
    for (char32_t ch : kestomar::authoring::layOutRightToLeft(shown))
        kestomar::appendUtf8(out, ch);
    return out;
}

// Every token of the board: where it lies, and what it accepts while hidden.
void appendTokens(std::string& out, const kestomar::Board& board) {
    out += "\"tokens\":[";
    bool first = true;
    for (int line = 1; line <= kestomar::boardLines; ++line) {
        for (int slot = 1; slot <= kestomar::lineSlots; ++slot) {
            const kestomar::BoardToken& token = board.token(line, slot);
            if (token.display.empty()) break;
            if (!first) out += ',';
            first = false;
            const std::size_t width =
                std::max<std::size_t>({token.display.length(), token.word.length(), 1});
            out += "{\"line\":" + std::to_string(line) +
                   ",\"column\":" + std::to_string(token.column) +
                   ",\"width\":" + std::to_string(width) + ",\"word\":";
            appendJsonString(out, readingOrder(token.word.view()));
            out += ",\"shown\":";
            appendJsonString(out, readingOrder(token.display.view()));
            out += ",\"answers\":[";
            std::vector<std::string> answers;
            std::string_view rest = token.answers.view();
            while (!rest.empty()) {
                std::size_t blank = rest.find(' ');
                std::string_view entry = rest.substr(0, blank);
                rest.remove_prefix(blank == std::string_view::npos ? rest.size() : blank + 1);
                if (entry.empty()) continue;
                std::string answer = readingOrder(entry);
                if (std::find(answers.begin(), answers.end(), answer) == answers.end())
                    answers.push_back(answer);
            }
            for (std::size_t i = 0; i < answers.size(); ++i) {
                if (i > 0) out += ',';
                appendJsonString(out, answers[i]);
            }
            out += "]}";
        }
    }
    out += ']';
}

} // namespace

// Checks the passage in utf8 (reading order, the title first): converts
// it as kestomar-text convert does, loads it with the game's loader and
// draws the game screen's title and masked passage. Returns the JSON text
// of the outcome; kestomarWorkshopCells then holds the screen of the last
// passage the game took.
extern "C" EMSCRIPTEN_KEEPALIVE const char* kestomarWorkshopCheck(const char* utf8, int length) {
    using namespace kestomar;
    const std::string_view source(utf8, static_cast<std::size_t>(length));
    // Refused as Play and Download refuse it (web_main.cpp): a character
    // the code page lacks, where it was typed.
    auto refuseCharacter = [](const authoring::Unconvertible& at, const char* what) {
        char report[112];
        std::snprintf(report, sizeof report, what, at.line, at.column,
                      static_cast<unsigned>(at.character));
        result = "{\"accepted\":false,\"unconvertible\":true,\"line\":" + std::to_string(at.line) +
                 ",\"first\":" + std::to_string(at.column - 1) +
                 ",\"end\":" + std::to_string(at.column) + ",\"report\":";
        appendJsonString(result, report);
        result += '}';
        return result.c_str();
    };
    std::vector<authoring::Unconvertible> bad;
    const std::string gameFile = authoring::convertText(source, bad);
    if (!bad.empty())
        return refuseCharacter(bad.front(),
                               "line %d, column %d: U+%04X has no place in the game's code page");

    ::mkdir(folder.c_str(), 0755);
    const std::string path = folder + "/" + std::string(workshopFileName);
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << gameFile;
    }
    MemoryDevice device;
    Console console(device);
    Game game(console);
    if (std::optional<authoring::PassageRefusal> refusal = authoring::loadOnePassage(game, path)) {
        authoring::SourceMistake mistake = authoring::locateMistake(source, gameFile, *refusal);
        result = "{\"accepted\":false,\"line\":" + std::to_string(mistake.line) +
                 ",\"first\":" + std::to_string(mistake.first) +
                 ",\"end\":" + std::to_string(mistake.end) +
                 ",\"boardLine\":" + std::to_string(mistake.boardLine) + ",\"message\":";
        appendJsonString(result, mistake.message);
        result += ",\"report\":";
        appendJsonString(result, kestomar::web::shownText(mistake.report));
        result += '}';
        return result.c_str();
    }

    console.setTextMode(mode40x25);
    setRegion(console, regionScreen, true);
    drawPassageHeading(game);
    drawMaskedPassage(game);
    cells = console.cells();
    result = "{\"accepted\":true,\"words\":" + std::to_string(game.wordsToFind) +
             ",\"categoryMarks\":" + (game.hasCategoryMarks ? "true" : "false") + ',';
    appendTokens(result, game.board);
    result += '}';
    return result.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE const std::uint8_t* kestomarWorkshopCells() {
    return cells.data();
}

namespace {
std::string shown; // the last game file shown in reading order
} // namespace

// A game file (CP862, screen order) in reading order, as kestomar-text show
// shows it. Returns the UTF-8 text.
extern "C" EMSCRIPTEN_KEEPALIVE const char* kestomarWorkshopShow(const char* bytes, int length) {
    shown =
        kestomar::authoring::showText(std::string_view(bytes, static_cast<std::size_t>(length)));
    return shown.c_str();
}
