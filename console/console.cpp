/*
 * Keeps a text screen in memory as pairs of character and attribute bytes, and edits it through a
 * window, a cursor and a current attribute. The cursor is stored in screen coordinates;
 * moveCursor, cursorColumn and cursorRow convert to and from positions counted from 1 inside the
 * window. Writing and scrolling change only the cells, while keyPressed, readKey and delayMs call
 * present before they turn to the device. Sound and the bell go to the device directly.
 */
#include "console/console.h"

namespace kestomar {

Console::Console(Device& device, std::uint8_t initialMode) : device_(device) {
    if (initialMode > mode80x25 && initialMode != modeMonochrome) initialMode = mode80x25;
    mode_ = initialMode;
    textAttr = startupAttribute_;
    window_ = {1, 1, columns(), screenRows};
    for (std::size_t i = 0; i < cells_.size(); i += 2) {
        cells_[i] = ' ';
        cells_[i + 1] = startupAttribute_;
    }
}

void Console::setTextMode(std::uint8_t mode) {
    mode_ = mode;
    textAttr = startupAttribute_;
    window_ = {1, 1, columns(), screenRows};
    for (std::size_t i = 0; i < cells_.size(); i += 2) {
        cells_[i] = ' ';
        cells_[i + 1] = textAttr;
    }
    cursorX_ = 1;
    cursorY_ = 1;
    cursorStart_ = mode == modeMonochrome ? 12 : 6;
    cursorEnd_ = mode == modeMonochrome ? 13 : 7;
}

void Console::setWindow(int x1, int y1, int x2, int y2) {
    // A bad rectangle is ignored whole: the old window and cursor stay as they were.
    if (x1 > x2 || y1 > y2 || x1 < 1 || y1 < 1 || x2 > columns() || y2 > screenRows) return;
    window_ = {x1, y1, x2, y2};
    cursorX_ = x1;
    cursorY_ = y1;
}

void Console::clearWindow() {
    int width = columns();
    for (int y = window_.y1; y <= window_.y2; ++y) {
        for (int x = window_.x1; x <= window_.x2; ++x) {
            // Two bytes per cell, character first: in 80 columns, x = 3, y = 2 gives (80 + 2) * 2
            // = 164, with the attribute at 165.
            std::size_t at = (static_cast<std::size_t>(y - 1) * width + (x - 1)) * 2;
            cells_[at] = ' ';
            cells_[at + 1] = textAttr;
        }
    }
    cursorX_ = window_.x1;
    cursorY_ = window_.y1;
}

void Console::moveCursor(int column, int row) {
    if (column < 1 || row < 1 || column > window_.width() || row > window_.height()) return;
    cursorX_ = window_.x1 + column - 1;
    cursorY_ = window_.y1 + row - 1;
}

std::uint8_t Console::cursorColumn() const {
    return static_cast<std::uint8_t>(cursorX_ - window_.x1 + 1);
}
std::uint8_t Console::cursorRow() const {
    return static_cast<std::uint8_t>(cursorY_ - window_.y1 + 1);
}

void Console::setForeground(std::uint8_t colour) {
    // Blink moves to bit 7: 140 (light red plus 128) becomes 12 | 0x80 = 0x8C. The mask 0x70 below
    // keeps the background and drops the old blink, so a plain colour ends blinking.
    if (colour > 15) colour = static_cast<std::uint8_t>((colour & 15) | 0x80);
    textAttr = static_cast<std::uint8_t>((textAttr & 0x70) | colour);
}

void Console::writeText(std::string_view text) {
    for (char c : text)
        writeChar(static_cast<std::uint8_t>(c));
}

void Console::scrollWindowUp() {
    int width = columns();
    auto cell = [&](int x, int y) {
        return (static_cast<std::size_t>(y - 1) * width + (x - 1)) * 2;
    };
    // Runs from the top down, so each row is copied up before it is overwritten itself.
    for (int y = window_.y1; y < window_.y2; ++y) {
        for (int x = window_.x1; x <= window_.x2; ++x) {
            cells_[cell(x, y)] = cells_[cell(x, y + 1)];
            cells_[cell(x, y) + 1] = cells_[cell(x, y + 1) + 1];
        }
    }
    for (int x = window_.x1; x <= window_.x2; ++x) {
        cells_[cell(x, window_.y2)] = ' ';
        cells_[cell(x, window_.y2) + 1] = textAttr;
    }
}

void Console::putAtCursor(std::uint8_t c) {
    std::size_t at = (static_cast<std::size_t>(cursorY_ - 1) * columns() + (cursorX_ - 1)) * 2;
    cells_[at] = c;
    cells_[at + 1] = textAttr;
    // Wraps as soon as the last column is filled, so a character in the bottom right cell scrolls
    // the window at once.
    if (++cursorX_ > window_.x2) {
        cursorX_ = window_.x1;
        if (++cursorY_ > window_.y2) {
            cursorY_ = window_.y2;
            scrollWindowUp();
        }
    }
}

void Console::writeChar(std::uint8_t c, int fieldWidth) {
    // Pads on the left: a width of 5 writes four blanks, then the character; 1 or less writes
    // none.
    for (int i = 1; i < fieldWidth; ++i)
        putAtCursor(' ');
    switch (c) {
    case 7:
        device_.bell();
        break;
    case 8:
        // Only steps back, erasing nothing, and stops at the window's left edge.
        if (cursorX_ > window_.x1) --cursorX_;
        break;
    case 13:
        cursorX_ = window_.x1;
        break;
    case 10:
        // Keeps the column, so starting a new line takes both 13 and 10.
        if (++cursorY_ > window_.y2) {
            cursorY_ = window_.y2;
            scrollWindowUp();
        }
        break;
    default:
        putAtCursor(c);
    }
}

bool Console::keyPressed() {
    present(Waiting::nothing);
    return device_.keyWaiting();
}

std::uint8_t Console::readKey() {
    present(Waiting::key);
    return device_.nextKeyByte();
}

void Console::delayMs(std::uint16_t ms) {
    present(Waiting::timed, ms);
    device_.sleepMs(ms);
}

void Console::startSound(std::uint16_t hz) {
    // For 18 Hz or less the device is not called, and a tone already sounding goes on.
    if (hz > 18) device_.soundOn(hz);
}

void Console::stopSound() {
    device_.soundOff();
}

void Console::setCursorShape(std::uint8_t startLine, std::uint8_t endLine) {
    cursorStart_ = startLine;
    cursorEnd_ = endLine;
}

// Takes screen coordinates, not window ones, and the caller must keep them on the screen.
std::uint8_t Console::charAt(int column, int row) const {
    return cells_[(static_cast<std::size_t>(row - 1) * columns() + (column - 1)) * 2];
}

std::uint8_t Console::attrAt(int column, int row) const {
    return cells_[(static_cast<std::size_t>(row - 1) * columns() + (column - 1)) * 2 + 1];
}

ScreenView Console::view(Waiting waiting, std::uint16_t waitMs) const {
    return {cells_, columns(), cursorX_, cursorY_, cursorVisible(), shown_, waiting, waitMs};
}

} // namespace kestomar
