// The files the game reads (its passages and screen files), looked at and
// read through one small door: the terminal edition's are the C library's
// (system_files.cpp), the page's are held in its memory (memory_files.h),
// handed over by the page as bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kestomar {

// What a path names, links followed.
enum class FileKind : std::uint8_t {
    missing, // nothing, or nothing that can be looked at
    file,    // a regular file
    folder,
    other,  // a named pipe, a device, a socket
    unsaid, // only in a folder's listing: a link, or an entry of a file
            // system that does not say; kind() tells what it is
};

struct FolderEntry {
    std::string name;
    FileKind kind;
};

// A file opened for reading. Both calls end the program with the run-time
// error report when the file cannot be read or closed.
class OpenFile {
  public:
    virtual ~OpenFile() = default;
    // Up to most bytes into into; 0 at the end of the file.
    virtual std::size_t read(char* into, std::size_t most) = 0;
    virtual void close() = 0;
};

class Files {
  public:
    virtual ~Files() = default;
    // Opens the file for reading, or ends the program with the run-time
    // error report (of "open").
    virtual std::unique_ptr<OpenFile> open(const std::string& path) = 0;
    virtual FileKind kind(const std::string& path) = 0;
    // The folder's entries ("." and ".." left out), in no order; nothing
    // when it cannot be listed.
    virtual std::optional<std::vector<FolderEntry>> list(const std::string& folder) = 0;
};

// The files this edition's game reads: the C library's in the terminal
// edition and the tests (system_files.cpp), the page's own in the web
// edition (web/page_files.cpp). Each build links one of the two.
Files& editionFiles();

// The files the game reads now: the edition's, unless others were handed
// over with readFilesFrom.
Files& gameFiles();

// Makes files the ones the game reads until the returned previous ones are
// handed back (nullptr: the edition's again).
Files* readFilesFrom(Files* files);

} // namespace kestomar
