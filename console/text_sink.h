// Where a printed text goes: standard output or standard error in the
// terminal and a string in the tests, a string on the page. The page's
// build has no streams at all (they would double the size of what a phone
// downloads), so the program writes its texts here and only a caller that
// hands it a stream uses one.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>

namespace kestomar {

class TextSink {
  public:
    // Each text is flushed at once: the usage line must be out before the
    // terminal is taken, a final text before the program ends.
    TextSink(std::ostream& stream) // NOLINT: any stream is a sink
        : write_([&stream](std::string_view text) {
              stream.write(text.data(), static_cast<std::streamsize>(text.size()));
              stream.flush();
          }) {}
    TextSink(std::string& text) // NOLINT: and any string
        : write_([&text](std::string_view more) { text += more; }) {}

    void operator()(std::string_view text) const { write_(text); }

  private:
    std::function<void(std::string_view)> write_;
};

} // namespace kestomar
