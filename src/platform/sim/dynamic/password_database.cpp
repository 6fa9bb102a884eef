/*
 * Reads the real user's home folder from the password database, or nothing without an entry.
 */
#include "platform/sim/password_database.h"

#include <pwd.h>
#include <unistd.h>

namespace sim {

std::optional<std::string> passwordDatabaseHome() {
    if (auto entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return std::nullopt;
}

}  // namespace sim
