/*
 * Looks up the real user's home folder in the password database; nullopt without an entry or
 * folder.
 */
#include "platform/linux/password_database.h"

#include <pwd.h>
#include <unistd.h>

namespace linuxhost {

std::optional<std::string> passwordDatabaseHome() {
    if (auto entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return std::nullopt;
}

}  // namespace linuxhost
