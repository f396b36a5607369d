// Writing the files of kestomar-text without ever writing through a link.
//
// Each file is made under a random name in its target's folder (created
// exclusively, never following a link: O_CREAT|O_EXCL|O_NOFOLLOW, mode from
// the umask), written, synced, and then renamed over its target. A link
// standing at a target is so replaced, never followed. The folders below
// the output folder are opened one at a time without following links: a
// link met there stops the writing with a message that names it.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace kestomar::authoring {

struct NewFile {
    std::filesystem::path relative; // below the output folder, no ".." in it
    std::string bytes;
};

// Writes every file below folder (made when it is not there), all or none:
// the old files are kept aside until the last new one is in place, and a
// failure puts back what was there. False after telling err why.
bool writeFiles(const std::filesystem::path& folder, const std::vector<NewFile>& files,
                std::ostream& err);

} // namespace kestomar::authoring
