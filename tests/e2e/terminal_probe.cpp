// terminal_probe: the terminal device on its own, for the end-to-end tests.
// It draws a test card (a header, Hebrew letters, the sixteen colours, a
// blinking cell, frame characters and marks in the corners) and logs every
// key the device decodes as "[byte]" or "[0 scan]".
//
// Keys with a meaning (they are logged first): q ends (exit code 0),
// s sleeps 3 seconds, m switches between 40 and 80 columns, c shows or
// hides the cursor at column 5 of row 5, b rings the bell.
// The first argument "80" starts in 80 columns; the default is 40.
#include "console/console.h"
#include "console/keys.h"
#include "console/program_exit.h"
#include "shell/program.h"
#include "terminal/terminal_device.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

using namespace kestomar;

struct Probe {
    Console& con;
    std::string log;
    int keys = 0;
    bool cursorShown = false;

    void put(int column, int row, std::uint8_t ch, std::uint8_t attribute) {
        std::size_t i = (static_cast<std::size_t>(row - 1) * con.columns() + (column - 1)) * 2;
        con.cells()[i] = ch;
        con.cells()[i + 1] = attribute;
    }

    void text(int column, int row, std::string_view s, std::uint8_t attribute) {
        for (char c : s) {
            if (column > con.columns()) return;
            put(column++, row, static_cast<std::uint8_t>(c), attribute);
        }
    }

    void card() {
        const int w = con.columns();
        for (int r = 1; r <= screenRows; ++r)
            for (int c = 1; c <= w; ++c)
                put(c, r, ' ', 0x07);
        text(1, 1, "PROBE " + std::to_string(w), 0x1E);
        put(w, 1, '>', 0x1E);
        // Hebrew in storage order: alef bet gimel, a blank, shin lamed vav final-mem.
        text(1, 2, "\x80\x81\x82 \x99\x8C\x85\x8D", 0x70);
        for (int fg = 0; fg < 16; ++fg)
            put(1 + fg, 3, '#', static_cast<std::uint8_t>(fg));
        put(20, 3, 'B', 0x8C);
        for (int bg = 0; bg < 8; ++bg)
            put(22 + bg, 3, ' ', static_cast<std::uint8_t>(bg << 4));
        put(31, 3, 'H', 0x77); // grey on grey: nothing to see
        text(1, 4, "\xC9\xCD\xBB\xBA\xC8\xBC", 0x07);
        put(1, 25, 'L', 0x07);
        put(w, 25, 'Z', 0x07);
        showLog();
    }

    void showLog() {
        const int w = con.columns();
        text(1, 6, "keys: " + std::to_string(keys) + "      ", 0x0F);
        const std::size_t room = static_cast<std::size_t>(w) * 17;
        std::string_view tail = log;
        if (tail.size() > room) tail.remove_prefix(tail.size() - room);
        for (int r = 7; r <= 23; ++r)
            for (int c = 1; c <= w; ++c)
                put(c, r, ' ', 0x07);
        for (std::size_t i = 0; i < tail.size(); ++i)
            put(1 + static_cast<int>(i) % w, 7 + static_cast<int>(i) / w,
                static_cast<std::uint8_t>(tail[i]), 0x0A);
    }

    void setMode(std::uint8_t mode) {
        con.setTextMode(mode);
        cursor(cursorShown);
        card();
    }

    void cursor(bool shown) {
        cursorShown = shown;
        if (shown) {
            con.setCursorShape(6, 7);
            con.moveCursor(5, 5);
        } else {
            con.setCursorShape(0x20, 0x0E);
        }
    }

    void run(std::uint8_t mode) {
        setMode(mode);
        for (;;) {
            std::uint8_t b = con.readKey();
            std::string token = b == keyExtended ? "[0 " + std::to_string(con.readKey()) + "]"
                                                 : "[" + std::to_string(b) + "]";
            log += token + ' ';
            ++keys;
            showLog();
            if (b == 'q') throw ProgramExit(0, {{0x07, "probe done\r\n"}});
            if (b == 's') {
                con.delayMs(3000);
                log += "[slept] ";
                showLog();
            }
            if (b == 'm') setMode(con.columns() == 40 ? mode80x25 : mode40x25);
            if (b == 'c') cursor(!cursorShown);
            if (b == 'b') con.writeChar(keyBell);
        }
    }
};

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::unique_ptr<Device> device;
    try {
        device = openTerminalDevice();
    } catch (const ProgramExit& exit) {
        writeFinalText(exit, std::cerr, false);
        return exit.code;
    }
    Console console(*device);
    Probe probe{console, {}, 0, false};
    try {
        probe.run(!args.empty() && args[0] == "80" ? mode80x25 : mode40x25);
    } catch (const ProgramExit& exit) {
        device->finish(exit);
        return exit.code;
    }
    return 0;
}
