// Reading the program's text files (passages, screen files) line by line.
//
// A line ends at CR, and an LF right after it is skipped; a lone LF also
// ends a line, since files written on Linux have no CR. The byte 0x1A ends
// the text. A line longer than the receiving text keeps its first
// characters and the rest of it is skipped. A file that cannot be opened,
// read or closed ends the program with the run-time error report.
#pragma once

#include "console/program_exit.h"
#include "console/short_text.h"
#include "passages/files.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kestomar {

// The byte that ends the text of a file.
inline constexpr char endOfText = '\x1A';

// A text held in memory read line by line as TextFile reads a file.
class TextLines {
  public:
    // fileText: whether the byte 0x1A ends the text, as it ends a file the
    // game reads; a text an author typed has no such end.
    explicit TextLines(std::string_view text, bool fileText = true);

    // True at the end of the text (or at its end byte).
    [[nodiscard]] bool atEnd() const { return rest_.empty(); }
    // The next line without its line end, cut to maxLength characters.
    std::string_view readLine(std::size_t maxLength = std::string_view::npos);

  private:
    std::string_view rest_;
};

// Every line of a file the game reads, up to its end byte. A last line
// without a line end is still a line.
std::vector<std::string_view> fileLines(std::string_view file);

// The same for a text an author typed, which has no end byte; a leading
// byte-order mark is no part of its first line.
std::vector<std::string_view> sourceLines(std::string_view text);

// The text without a leading UTF-8 byte-order mark.
std::string_view withoutByteOrderMark(std::string_view text);

// Ends the program: "Runtime error N at PLACE." with the system's error
// number as the exit code.
[[noreturn]] void fileError(int errorNumber, std::string_view operation, std::string_view path);

// A file of the game's files (gameFiles()) read line by line.
class TextFile {
  public:
    // Opens it, or ends the program. Of the file no more than byteLimit
    // bytes are read: the text ends there as at the end of the file.
    explicit TextFile(std::string path, std::size_t byteLimit = static_cast<std::size_t>(-1));
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;
    ~TextFile(); // closes quietly if close() was not called

    // True at the end of the file or at a 0x1A byte.
    bool atEnd();
    // Reads the next line, keeping at most maxLength characters.
    std::string readLine(std::size_t maxLength);
    template <std::size_t N> ShortText<N> readLine() { return ShortText<N>(readLine(N)); }
    void close();

  private:
    int peekByte(); // -1 at the end of the file
    void advance() { ++pos_; }

    std::unique_ptr<OpenFile> file_;
    std::array<char, 65536> buffer_{};
    std::size_t pos_ = 0;
    std::size_t filled_ = 0;
    std::size_t unread_; // of byteLimit
    bool eof_ = false;
};

} // namespace kestomar
