#pragma once

#include <optional>
#include <string>

namespace linuxhost {

// The variable's value; absent when it is unset or empty.
std::optional<std::string> environmentVariable(const char* name);

// Whether HOME names the home folder (set and not empty), so that nobody needs to ask the
// password database for it.
bool homeVariableIsSet();

// The user's home folder: HOME without its trailing slashes, else what the password database
// says (see password_database.h), else the root folder.
std::string userHome();

// An XDG base folder variable's value as a folder: without its trailing slashes, and only when
// it is an absolute path. The XDG rules say to ignore a relative one (GLib does not), so an
// unset, empty or relative value gives nothing, and the folder's default below applies.
std::optional<std::string> xdgBaseFolder(const char* value);

// Where each base folder is, under the home folder, when its variable names none.
inline constexpr char xdgConfigHomeUnderHome[] = "/.config";
inline constexpr char xdgDataHomeUnderHome[] = "/.local/share";

}  // namespace linuxhost
