/*
 * Finds the user's home folder and turns XDG variable values into folder paths; both drop trailing
 * slashes through one helper, while the password database's answer is returned as it comes.
 */
#include "platform/linux/user_folders.h"

#include <cstdlib>

#include "platform/linux/password_database.h"

namespace linuxhost {

namespace {

// The size test keeps the root folder: "///" ends as "/", not as an empty path.
std::string withoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

}  // namespace

std::optional<std::string> environmentVariable(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

bool homeVariableIsSet() {
    return environmentVariable("HOME").has_value();
}

std::string userHome() {
    if (auto home = environmentVariable("HOME")) return withoutTrailingSlash(*home);
    return passwordDatabaseHome().value_or("/");
}

std::optional<std::string> xdgBaseFolder(const char* value) {
    if (!value || *value != '/') return std::nullopt;
    return withoutTrailingSlash(value);
}

}  // namespace linuxhost
