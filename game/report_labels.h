// The words of the end-of-game report, in screen order (the report writes
// them in CP862; they are written here in UTF-8). The web edition names the
// report's figures by these same words in its kept results.
#pragma once

#include <string_view>

namespace kestomar {

// The labels of the passage's three word counts (reads: total words in the
// passage; total different words; total exposed words). The double quote
// belongs to the Hebrew abbreviation for total.
inline constexpr std::string_view reportTotalWordsLabel = ": עטקב    םילמ    כ\"הס";
inline constexpr std::string_view reportDifferentWordsLabel = ": עטקב תונוש םילמ כ\"הס";
inline constexpr std::string_view reportExposedWordsLabel = ": עטקב תופושח םילמ כ\"הס";

// The labels of the players' table, 26 characters each, top to bottom:
// words solved correctly, words got wrong, words bought, first letters
// bought, times the story was seen, the score.
inline constexpr std::string_view reportCorrectGuessesLabel = "      ןוכנ תרתפש םילמ רפסמ";
inline constexpr std::string_view reportWrongGuessesLabel = "           תיעטש םילמ רפסמ";
inline constexpr std::string_view reportBoughtWordsLabel = "           תינקש םילמ רפסמ";
inline constexpr std::string_view reportBoughtLettersLabel = " תינקש תונושאר תויתוא רפסמ";
inline constexpr std::string_view reportPassageViewsLabel = "רופיסה תא תיארש םימעפ רפסמ";
inline constexpr std::string_view reportScoreLabel = "                     ךנויצ";

// The name over the computer's column (reads: computer).
inline constexpr std::string_view reportComputerLabel = "בשחמ";

} // namespace kestomar
