// The web edition's files: held in the module's memory, handed over by the
// page as bytes. The bundled passages and screen files come as one bundle
// (the build's kestomar-*.data), at the paths the game looks for them in
// its working folder (scr01, TEXT/...); a passage the player opened is
// added at a path of the page's choosing (a folder of its own for each
// set of files), and read back from there.
#include "passages/memory_files.h"

#include <emscripten.h>

#include <string>
#include <string_view>

namespace {
kestomar::MemoryFiles pageFiles;
const std::string* readBack = nullptr; // the file kestomarReadFile found last
} // namespace

kestomar::Files& kestomar::editionFiles() {
    return pageFiles;
}

// Adds the bundled files; 0 when the bytes are no bundle (nothing added).
extern "C" EMSCRIPTEN_KEEPALIVE int kestomarAddBundle(const char* bytes, int length) {
    return pageFiles.addBundle(std::string_view(bytes, static_cast<std::size_t>(length))) ? 1 : 0;
}

// Adds a file at path (UTF-8), or replaces the one there.
extern "C" EMSCRIPTEN_KEEPALIVE void kestomarAddFile(const char* path, const char* bytes,
                                                     int length) {
    pageFiles.add(path, std::string(bytes, static_cast<std::size_t>(length)));
}

// The length of the file at path, -1 when there is none; kestomarReadBytes
// then gives its bytes (valid until a file is added).
extern "C" EMSCRIPTEN_KEEPALIVE int kestomarReadFile(const char* path) {
    readBack = pageFiles.find(path);
    return readBack == nullptr ? -1 : static_cast<int>(readBack->size());
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* kestomarReadBytes() {
    return readBack == nullptr ? "" : readBack->data();
}
