/*
 * Draws on the console's cell array directly, past its window and cursor, and sets window regions
 * and the cursor shape. Saving and restoring rows follow the row width of the current mode, while
 * single cells are addressed in the 40-column layout. A saved image holds bare bytes without
 * position or mode, so it has to be restored in a mode of the same width.
 */
#include "console/screen_model.h"

#include <algorithm>
#include <array>

namespace kestomar {

namespace {

// Bytes of one 40-column row; fillCells and putCell address the array so.
constexpr std::size_t fortyColumnRowBytes = 80;

std::size_t rowBytes(const Console& console) {
    return Console::isFortyColumnMode(console.videoModeNumber()) ? 80 : 160;
}

// Offset of a cell's character, with its attribute one byte further: (3, 2) gives 80 + 4 = 84. x
// has to stay within 40, as (41, 1) is the same offset as (1, 2).
std::size_t cellOffset(int x, int y) {
    return static_cast<std::size_t>(y - 1) * fortyColumnRowBytes +
           static_cast<std::size_t>(x - 1) * 2;
}

bool inArray(std::size_t offset) {
    return offset + 1 < cellArrayBytes;
}

} // namespace

char classifyAdapter(const Console& console) {
    std::uint8_t mode = console.videoModeNumber();
    if (mode >= 1 && mode <= 6) return 'C';
    if (mode == 7) return 'M';
    if (mode >= 8 && mode <= 10) return 'P';
    if (mode >= 13 && mode <= 16) return 'E';
    return '?';
}

void hideCursor(Console& console) {
    // Bit 0x20 of the start line is what Console::cursorVisible tests.
    console.setCursorShape(0x20, 0x0E);
}

void showCursor(Console& console) {
    if (classifyAdapter(console) == 'M') {
        console.setCursorShape(12, 13);
    } else {
        console.setCursorShape(6, 7);
    }
}

void saveRows(const Console& console, ScreenImage& slot, int firstRow, int rowCount) {
    std::size_t width = rowBytes(console);
    std::size_t from = static_cast<std::size_t>(firstRow - 1) * width;
    // Cut at the array's end: in 80 columns, five rows from row 24 start at 3680 and leave 320
    // bytes, not 800. firstRow counts from 1.
    std::size_t size = std::min(width * static_cast<std::size_t>(rowCount), cellArrayBytes - from);
    const auto& cells = console.cells();
    slot.bytes.assign(cells.begin() + static_cast<std::ptrdiff_t>(from),
                      cells.begin() + static_cast<std::ptrdiff_t>(from + size));
}

void restoreRows(Console& console, const ScreenImage& slot, int firstRow, int rowCount) {
    std::size_t width = rowBytes(console);
    std::size_t from = static_cast<std::size_t>(firstRow - 1) * width;
    // The slot's own size is a limit too, so an empty slot changes nothing.
    std::size_t size = std::min(
        {width * static_cast<std::size_t>(rowCount), slot.bytes.size(), cellArrayBytes - from});
    std::copy_n(slot.bytes.begin(), size,
                console.cells().begin() + static_cast<std::ptrdiff_t>(from));
}

void setRegion(Console& console, std::uint8_t region, bool clear) {
    struct Bounds {
        int x1, y1, x2, y2;
    };
    static constexpr std::array<Bounds, 7> regions = {{
        {1, 1, 40, 25},
        {1, 1, 40, 2},
        {1, 3, 40, 23},
        {1, 24, 40, 25},
        {10, 24, 25, 24},
        {30, 13, 36, 13},
        {30, 18, 36, 18},
    }};
    // A number past the table keeps the current window; the attribute is still set, and a clear
    // then acts on that window.
    if (region < regions.size()) {
        const Bounds& b = regions[region];
        console.setWindow(b.x1, b.y1, b.x2, b.y2);
    }
    console.textAttr = attrPlay;
    if (clear) console.clearWindow();
}

void fillCells(Console& console, int x1, int y1, int x2, int y2, std::uint8_t attribute) {
    if (attribute == 13 && console.videoModeNumber() == modeMonochrome) attribute = 9;
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
            std::size_t at = cellOffset(x, y) + 1;
            // Only the attribute byte is written, so the characters stay; cells outside the array
            // are skipped.
            if (x >= 1 && y >= 1 && inArray(at)) console.cells()[at] = attribute;
        }
    }
}

void putCell(Console& console, int x, int y, std::uint8_t character, std::uint8_t attribute) {
    if (x < 1 || y < 1) return;
    std::size_t at = cellOffset(x, y);
    if (!inArray(at)) return;
    console.cells()[at + 1] = attribute;
    console.cells()[at] = character;
}

} // namespace kestomar
