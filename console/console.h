// The PC text console the program draws on: one cell array of 25 rows of 40
// or 80 cells, a window with a cursor and a text attribute, the keyboard, a
// millisecond delay and the speaker. Console writes (wrapping, scrolling)
// and direct cell writes act on the same array; what was drawn reaches the
// device whenever the program waits or shows a step of an animation.
#pragma once

#include "console/colours.h"
#include "console/device.h"
#include "console/keyboard.h"
#include "console/keys.h"
#include "console/short_text.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace kestomar {

enum VideoMode : std::uint8_t {
    mode40x25Mono = 0,
    mode40x25 = 1,
    mode80x25Mono = 2,
    mode80x25 = 3,
    modeMonochrome = 7,
};

struct WindowRect {
    int x1 = 1, y1 = 1, x2 = 80, y2 = 25; // screen coordinates, inclusive
    [[nodiscard]] int width() const { return x2 - x1 + 1; }
    [[nodiscard]] int height() const { return y2 - y1 + 1; }
};

class Console {
  public:
    // initialMode is the video mode in force when the program starts; a mode
    // other than 0 to 3 and 7 is switched to 3 first. The start-up
    // attribute is 7 (light grey on black): a terminal has no screen state.
    explicit Console(Device& device, std::uint8_t initialMode = mode80x25);

    // --- operations of the PC console
    void setTextMode(std::uint8_t mode);
    void setWindow(int x1, int y1, int x2, int y2);
    [[nodiscard]] WindowRect windowBounds() const { return window_; }
    void clearWindow();
    void moveCursor(int column, int row);
    [[nodiscard]] std::uint8_t cursorColumn() const;
    [[nodiscard]] std::uint8_t cursorRow() const;
    void setForeground(std::uint8_t colour);
    void writeText(std::string_view text);
    template <std::size_t N> void writeText(const ShortText<N>& text) { writeText(text.view()); }
    void writeChar(std::uint8_t c, int fieldWidth = 0);
    bool keyPressed();
    std::uint8_t readKey();
    void delayMs(std::uint16_t ms);
    // Shows what is drawn so far and lets one display frame pass: one step
    // of an animation that has no delays of its own.
    void showFrame() { device_.showFrame(view(Waiting::nothing)); }
    // Names the screen drawn from now on, for the device (screen_description.h).
    void describe(ScreenDescription shown) { shown_ = std::move(shown); }
    [[nodiscard]] const ScreenDescription& described() const { return shown_; }
    void startSound(std::uint16_t hz);
    void stopSound();
    [[nodiscard]] std::uint8_t videoModeNumber() const { return mode_; }
    void setCursorShape(std::uint8_t startLine, std::uint8_t endLine);

    // --- the text attribute and the cell array
    std::uint8_t textAttr = 0x07;
    // What readHebrewKey makes of the keys.
    HebrewLayout keyboardLayout;
    [[nodiscard]] std::uint8_t startupAttribute() const { return startupAttribute_; }
    [[nodiscard]] int columns() const { return isFortyColumnMode(mode_) ? 40 : 80; }
    [[nodiscard]] std::uint8_t cursorStartLine() const { return cursorStart_; }
    [[nodiscard]] std::uint8_t cursorEndLine() const { return cursorEnd_; }
    [[nodiscard]] bool cursorVisible() const { return (cursorStart_ & 0x20) == 0; }
    std::array<std::uint8_t, cellArrayBytes>& cells() { return cells_; }
    [[nodiscard]] const std::array<std::uint8_t, cellArrayBytes>& cells() const { return cells_; }
    // Character and attribute of a cell in the current mode's layout.
    [[nodiscard]] std::uint8_t charAt(int column, int row) const;
    [[nodiscard]] std::uint8_t attrAt(int column, int row) const;
    [[nodiscard]] ScreenView view(Waiting waiting = Waiting::nothing, std::uint16_t waitMs = 0) const;
    Device& device() { return device_; }

    static bool isFortyColumnMode(std::uint8_t mode) { return mode == 0 || mode == 1; }

  private:
    void scrollWindowUp();
    void putAtCursor(std::uint8_t c);
    void present(Waiting waiting, std::uint16_t waitMs = 0) { device_.present(view(waiting, waitMs)); }

    Device& device_;
    std::array<std::uint8_t, cellArrayBytes> cells_{};
    std::uint8_t mode_ = mode80x25;
    std::uint8_t startupAttribute_ = 0x07;
    WindowRect window_{};
    int cursorX_ = 1, cursorY_ = 1; // screen coordinates
    std::uint8_t cursorStart_ = 6, cursorEnd_ = 7;
    ScreenDescription shown_;
};

} // namespace kestomar
