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

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace kestomar {

// Ends the program: "Runtime error N at PLACE." with the system's error
// number as the exit code.
[[noreturn]] void fileError(int errorNumber, std::string_view operation, std::string_view path);

class TextFile {
  public:
    explicit TextFile(std::string path); // opens it, or ends the program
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

    std::string path_;
    int fd_ = -1;
    std::array<char, 65536> buffer_{};
    std::size_t pos_ = 0;
    std::size_t filled_ = 0;
    bool eof_ = false;
};

} // namespace kestomar
