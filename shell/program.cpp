#include "shell/program.h"

#include "console/cp862.h"
#include "console/keyboard.h"
#include "console/keys.h"
#include "console/pc_colours.h"
#include "console/program_exit.h"
#include "console/screen_model.h"
#include "console/text_output.h"
#include "game/goodbye.h"
#include "passages/catalog.h"
#include "game/game_files.h"
#include "screens/intro.h"
#include "shell/main_loop.h"

#include <sstream>

namespace kestomar {

Arguments parseArguments(const std::vector<std::string>& args, std::ostream& out) {
    Arguments result;
    for (const std::string& whole : args) {
        const ShortText<80> arg(whole);
        bool prefixed = arg.length() >= 2 && (arg.first() == '-' || arg.first() == '/');
        std::uint8_t option = prefixed ? arg.at(2) : 0;
        if (option == 'D' || option == 'd') {
            result.dirArgument = arg.substr(3, 80);
            result.dirGiven = true;
        } else if (option == 'E' || option == 'e') {
            result.eclipseMode = true;
        } else if (option == 'H' || option == 'h') {
            out << usageLine << std::flush;
        } else {
            out << illegalParameter << std::flush;
            result.legal = false;
            return result;
        }
    }
    return result;
}

void startUp(Game& game, const ShortText<80>& directory) {
    Console& con = game.console;
    con.setTextMode(mode40x25);
    hideCursor(con);
    game.catalog.passageDir = ShortText<255>(passageFolder(game.folders, directory.view()));
    scanPassageDirectory(game.catalog);
    // With nothing to play the program says goodbye before the intro.
    if (game.catalog.passageCount == 0) showGoodbye(game);
    showIntro(game);
    waitKeyOrTimeout(con, 10);
    showTitleScreen(game);
    if (game.eclipseMode) {
        // The instructions of eclipse mode are 80 columns wide; the title
        // screen just drawn is replaced at once.
        con.setTextMode(mode80x25);
        con.setWindow(1, 1, 80, 25);
        con.textAttr = 0x75;
        con.clearWindow();
    }
    showScreenFile(game, 1);
    saveRows(con, game.helpScreenSave, 1, 25);
    // A blocking read stands for waiting until a key is pressed.
    if (readHebrewKey(con) == keyExtended) con.readKey();
    if (game.eclipseMode) con.setTextMode(mode40x25);
}

namespace {

// The terminal's colour sequence for a PC attribute.
std::string sgrOf(std::uint8_t attribute) {
    int fg = ansiColourOf(foregroundOf(attribute));
    int bg = ansiColourOf(backgroundOf(attribute));
    return "\x1b[0;" + std::to_string(fg < 8 ? 30 + fg : 90 + fg - 8) + ';' +
           std::to_string(40 + bg) + (blinks(attribute) ? ";5" : "") + 'm';
}

} // namespace

void writeFinalText(const ProgramExit& exit, std::ostream& out, bool colours) {
    for (const FinalTextPiece& piece : exit.finalText) {
        const std::string on = colours ? sgrOf(piece.attribute) : "";
        const std::string off = colours ? "\x1b[0m" : "";
        // Line ends become the shell's, with the colour switched off before
        // each so it does not run on into the shell; any other control byte
        // is shown as its glyph, so a file's bytes never reach the terminal raw.
        std::string_view text = piece.text;
        out << on;
        if (piece.fileSystemName) {
            for (char c : text) {
                auto b = static_cast<std::uint8_t>(c);
                if (b < 0x20 || b == 0x7F)
                    out << utf8FromCp862(std::string_view(&c, 1), true);
                else
                    out << c;
            }
            out << off;
            continue;
        }
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\r' || text[i] == '\n') {
                if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
                out << off << '\n' << (i + 1 < text.size() ? on : "");
            } else {
                out << utf8FromCp862(text.substr(i, 1), true);
            }
        }
        out << off;
    }
    out << std::flush;
}

int runProgram(const std::vector<std::string>& args,
               const std::function<std::unique_ptr<Device>()>& openDevice, std::ostream& out,
               std::ostream& err, const RunSettings& settings) {
    std::ostringstream printed;
    Arguments arguments = parseArguments(args, printed);
    out << printed.str() << std::flush;
    if (!arguments.legal) return 0;
    // The usage line has no line end; a final text starts on a line of its own.
    auto endPrintedLine = [&] {
        if (!printed.str().empty()) out << '\n' << std::flush;
    };

    std::unique_ptr<Device> device;
    try {
        device = openDevice();
    } catch (const ProgramExit& exit) {
        endPrintedLine();
        writeFinalText(exit, err, false);
        return exit.code;
    }

    Console console(*device, settings.initialMode);
    Game game(console);
    game.eclipseMode = arguments.eclipseMode;
    game.dirArgument = arguments.dirArgument;
    game.folders.screenFileDir = settings.screenFileDir;
    game.folders.dataDir = settings.dataDir;
    game.folders.dirGiven = arguments.dirGiven;
    if (settings.watchGame) settings.watchGame(game);
    try {
        startUp(game, game.dirArgument);
        runGames(game);
    } catch (const ProgramExit& exit) {
        device->shutdown();
        endPrintedLine();
        if (settings.showFinalText)
            settings.showFinalText(exit);
        else
            writeFinalText(exit, out, settings.colouredFinalText);
        device->afterFinalText();
        return exit.code;
    } catch (...) {
        device->shutdown();
        throw;
    }
}

} // namespace kestomar
