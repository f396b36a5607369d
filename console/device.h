// The platform side of the console: what a real PC gives the program beyond
// the cell array. Two devices stand in for it: the terminal (the real game)
// and the in-memory device (tests). The console draws into its own cell
// array and hands it to the device whenever the program waits or shows a
// step of an animation, so a device only has to show cells, deliver key
// bytes and keep time.
#pragma once

#include "console/program_exit.h"
#include "console/screen_description.h"

#include <array>
#include <cstdint>

namespace kestomar {

constexpr int screenRows = 25;
// The columns of the wide mode; the game screen's mode has half as many.
constexpr int screenColumns = 80;
constexpr std::size_t cellArrayBytes = screenRows * screenColumns * 2;
// About one refresh of a display: the pause that lets a drawn picture be seen
// before the next one replaces it.
constexpr std::uint16_t displayFrameMs = 16;

// What the screen shows at one moment.
struct ScreenView {
    const std::array<std::uint8_t, cellArrayBytes>& cells; // character, attribute, row-major
    int columns;                                           // 40 or 80
    int cursorColumn;                                      // screen coordinates, from 1
    int cursorRow;
    bool cursorVisible;
    const ScreenDescription& shown; // which screen this is, in the program's terms
    Waiting waiting;                // what the program does while it is shown
    std::uint16_t waitMs;           // a timed wait's length, else 0
};

class Device {
  public:
    Device() = default;
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    virtual ~Device() = default;

    // Makes the screen show view; called before every wait.
    virtual void present(const ScreenView& view) = 0;
    // Shows view and lets one display frame pass, so that pictures drawn one
    // after another are seen as motion.
    virtual void showFrame(const ScreenView& view) {
        present(view);
        sleepMs(displayFrameMs);
    }
    // True while a key byte is waiting (never blocks).
    virtual bool keyWaiting() = 0;
    // The next key byte, waiting for it: a character, or 0 and then a scan code.
    virtual std::uint8_t nextKeyByte() = 0;
    virtual void sleepMs(std::uint16_t ms) = 0;
    // Acts on a break typed or an ending signal received since the last
    // wait, as a wait would (the terminal ends the program then); keys typed
    // stay waiting. For work that runs a while without waiting.
    virtual void actOnBreaks() {}
    virtual void soundOn(std::uint16_t hz) = 0;
    virtual void soundOff() = 0;
    virtual void bell() = 0;
    // A value from the clock to seed the game's random generator.
    virtual std::uint32_t clockSeed() = 0;
    // The program's end: gives the device back and shows the final text as
    // the edition does (the terminal prints it in the shell, the page
    // beside its last screen). Called once, last; a device destroyed
    // without it (an internal error, an abandoned run) is given back all
    // the same.
    virtual void finish(const ProgramExit& exit) = 0;
    // Called just before finish with the description of the final text
    // (a refused passage file's name, if any): what an edition shows
    // beside the final text, or what a test waits for. The terminal has
    // no use for it.
    virtual void describeEnd(const ScreenDescription& /*shown*/) {}
};

} // namespace kestomar
