// The page's device: the cells drawn by the page's script, the key bytes of
// the page's keyboard events, its timers and its sound. Every wait (a key,
// a delay) hands control back to the browser until the page answers, so a
// waiting game costs the page nothing.
#pragma once

#include "console/device.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace kestomar::web {

// Thrown out of a wait when the page starts another run in place of the
// one that is waiting (new passages opened, a new run asked for).
struct RunAbandoned {};

// A key event of the page is a typed character's code point, or a PC key
// byte plus pcKeyBase (beyond every code point).
inline constexpr int pcKeyBase = 0x110000;

std::unique_ptr<Device> openWebDevice();

// Hands the page one piece of a final text, UTF-8, in a PC attribute; a
// file name is shown isolated from the text around it.
void showFinalPiece(std::uint8_t attribute, const std::string& utf8, bool isName = false);

// CP862 text as the page shows it: UTF-8, "\n" line ends, control bytes as
// their glyphs, so that nothing from a file reaches the page raw.
std::string shownText(std::string_view cp862Text);

} // namespace kestomar::web
