/*
 * Splits text into lines, either as views of text in memory or as copies read from an open file
 * through a buffer. Both ways take CR, LF or CR LF as one line end, and drop what exceeds the
 * length limit while still passing over it.
 */
#include "passages/text_file.h"

#include <algorithm>

namespace kestomar {

TextLines::TextLines(std::string_view text, bool fileText) : rest_(text) {
    if (fileText) rest_ = rest_.substr(0, rest_.find(endOfText));
}

// From "ab", CR, LF, "cd" it returns "ab" and leaves "cd"; the view lasts only as long as the text
// given.
std::string_view TextLines::readLine(std::size_t maxLength) {
    const std::size_t end = rest_.find_first_of("\r\n");
    const std::string_view line = rest_.substr(0, end);
    std::size_t next = end == std::string_view::npos ? rest_.size() : end + 1;
    if (end != std::string_view::npos && rest_[end] == '\r' && next < rest_.size() &&
        rest_[next] == '\n')
        ++next;
    rest_.remove_prefix(next);
    return line.substr(0, maxLength);
}

std::vector<std::string_view> fileLines(std::string_view file) {
    std::vector<std::string_view> lines;
    for (TextLines text(file); !text.atEnd();)
        lines.push_back(text.readLine());
    return lines;
}

std::string_view withoutByteOrderMark(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    return text;
}

std::vector<std::string_view> sourceLines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (TextLines source(withoutByteOrderMark(text), false); !source.atEnd();)
        lines.push_back(source.readLine());
    return lines;
}

// Does not return: it throws ProgramExit with the error number and the message, for number 2
// "Runtime error 2 at open ", the path and a full stop.
void fileError(int errorNumber, std::string_view operation, std::string_view path) {
    std::string text =
        "Runtime error " + std::to_string(errorNumber) + " at " + std::string(operation) + " ";
    throw ProgramExit(errorNumber,
                      {{0x07, text}, {0x07, std::string(path), true}, {0x07, ".\r\n"}});
}

TextFile::TextFile(std::string path, std::size_t byteLimit)
    : file_(gameFiles().open(path)), unread_(byteLimit) {}

TextFile::~TextFile() = default; // the file closes itself quietly

// Looks at the next byte without taking it, refilling the used-up buffer. The cast keeps byte 0xFF
// at 255, apart from the -1 for the end; a spent byte limit also counts as the end.
int TextFile::peekByte() {
    if (pos_ < filled_) return static_cast<unsigned char>(buffer_[pos_]);
    if (eof_) return -1;
    std::size_t got = 0;
    if (unread_ > 0) got = file_->read(buffer_.data(), std::min(buffer_.size(), unread_));
    pos_ = 0;
    filled_ = got;
    unread_ -= filled_;
    if (got == 0) {
        eof_ = true;
        return -1;
    }
    return static_cast<unsigned char>(buffer_[0]);
}

bool TextFile::atEnd() {
    int c = peekByte();
    // The end mark is never stepped over, so the file stays at its end from then on.
    return c < 0 || c == endOfText;
}

std::string TextFile::readLine(std::size_t maxLength) {
    std::string line;
    for (;;) {
        int c = peekByte();
        if (c < 0 || c == endOfText) break;
        advance();
        if (c == '\r') {
            // Peeking may refill the buffer, so a CR LF split between two reads is still one line
            // end.
            if (peekByte() == '\n') advance();
            break;
        }
        if (c == '\n') break;
        if (line.size() < maxLength) line += static_cast<char>(c);
    }
    return line;
}

void TextFile::close() {
    file_->close();
}

} // namespace kestomar
