// Where an installed game finds its screen files and passages: a folder
// named relative to the executable's own (../share/kestomar from bin/), so
// that a package, a staged install or a moved one all work.
#pragma once

#include <string>
#include <string_view>

namespace kestomar {

// The running program's own file: the system's record of it, or else the
// name it was started by when that names a path. Empty when neither does.
std::string executablePath(std::string_view startedAs);

// The data folder that belongs to that executable: relative taken from the
// executable's folder, the result without "." and ".." steps. Empty for an
// empty executable path.
std::string dataFolderFor(std::string_view executable, std::string_view relative);

// The user's own data folder, $XDG_DATA_HOME/kestomar, or
// $HOME/.local/share/kestomar when XDG_DATA_HOME is unset, empty or not an
// absolute path (as the base directory rules say). Arguments are the
// variables' values, nullptr when unset; empty when neither gives a folder.
std::string userDataFolder(const char* xdgDataHome, const char* home);

} // namespace kestomar
