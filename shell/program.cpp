#include "shell/program.h"

#include "console/cp862.h"
#include "console/keyboard.h"
#include "console/keys.h"
#include "console/pc_colours.h"
#include "console/program_exit.h"
#include "console/screen_model.h"
#include "console/text_output.h"
#include "game/game_files.h"
#include "game/goodbye.h"
#include "passages/catalog.h"
#include "screens/intro.h"
#include "shell/main_loop.h"

namespace kestomar {

std::string helpText() {
    return "Usage: kestomar [-Ddir] [-E] [-H]\n"
           "A Hebrew passage word-guessing game for the text terminal (80x25 or larger).\n"
           "\n"
           "  -Ddir      the passages of the folder dir (up to 78 characters)\n"
           "  -E         eclipse mode: its own title, screen files and word display options\n"
           "  -H         print the game's usage line, then play\n"
           "  --help     print this help and exit\n"
           "  --version  print the version and exit\n"
           "\n"
           "Without -D the passages come from TEXT in the working directory, else from\n"
           "$XDG_DATA_HOME/kestomar/TEXT (~/.local/share/kestomar/TEXT), else from the\n"
           "installed ones. KESTOMAR_SOUND=off keeps the game silent;\n"
           "KESTOMAR_COLOURS=terminal keeps the terminal's own palette. See kestomar(6).\n";
}

std::string versionText(std::string_view version) {
    return "kestomar " + std::string(version) + "\n";
}

Arguments parseArguments(const std::vector<std::string>& args, const TextSink& out) {
    Arguments result;
    for (const std::string& whole : args) {
        const ShortText<80> arg(whole);
        bool prefixed = arg.length() >= 2 && (arg.first() == '-' || arg.first() == '/');
        std::uint8_t option = prefixed ? arg.at(2) : 0;
        // -D names a folder; without one it is no choice at all (an empty
        // name would mean the root folder) and is refused like any other.
        if ((option == 'D' || option == 'd') && arg.length() > 2) {
            result.dirArgument = arg.substr(3, 80);
            result.dirGiven = true;
        } else if (option == 'E' || option == 'e') {
            result.eclipseMode = true;
        } else if (option == 'H' || option == 'h') {
            out(usageLine);
        } else {
            out(illegalParameter);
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
    // Ctrl-C (a break byte or SIGINT) ends the program during the scan too.
    scanPassageDirectory(game.catalog, [&con] { con.device().actOnBreaks(); });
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
    con.describe({.screen = ScreenKind::instructions});
    // A blocking read stands for waiting until a key is pressed.
    if (readHebrewKey(con) == keyExtended) con.readKey();
    if (game.eclipseMode) con.setTextMode(mode40x25);
}

int runProgram(const std::vector<std::string>& args,
               const std::function<std::unique_ptr<Device>()>& openDevice, const TextSink& out,
               const TextSink& err, const RunSettings& settings) {
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "--version") {
            out(arg == "--help" ? helpText() : versionText(settings.version));
            return 0;
        }
    }
    std::string printed;
    Arguments arguments = parseArguments(args, printed);
    out(printed);
    if (!arguments.legal) return 0;
    // The usage line has no line end; a final text starts on a line of its own.
    const bool lineOpen = !printed.empty();

    std::unique_ptr<Device> device;
    try {
        device = openDevice();
    } catch (const ProgramExit& exit) {
        // The line is ended where it stands, the message goes to err.
        if (lineOpen) out("\n");
        writeFinalText(exit, err, false);
        return exit.code;
    }

    Console console(*device, settings.initialMode);
    Game game(console);
    game.eclipseMode = arguments.eclipseMode;
    game.dirArgument = arguments.dirArgument;
    game.folders.screenFileDir = settings.screenFileDir;
    game.folders.dataDir = settings.dataDir;
    game.folders.userDir = settings.userDataDir;
    game.folders.dirGiven = arguments.dirGiven;
    game.hooks = settings.hooks;
    if (settings.watchGame) settings.watchGame(game);
    try {
        startUp(game, game.dirArgument);
        runGames(game);
    } catch (const ProgramExit& exit) {
        ProgramExit shown = exit;
        shown.onALineOfItsOwn = lineOpen;
        // An ending that did not describe its final text (a file error, the
        // break key) is the final text all the same.
        if (console.described().screen != ScreenKind::finalText)
            console.describe({.screen = ScreenKind::finalText});
        device->describeEnd(console.described());
        device->finish(shown);
        return exit.code;
    }
}

} // namespace kestomar
