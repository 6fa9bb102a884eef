#include "platform/linux/password_database.h"

#include <cstdio>
#include <cstdlib>

namespace linuxhost {

std::optional<std::string> passwordDatabaseHome() {
    // The command hands over to the application program whenever HOME is unset.
    std::fprintf(stderr, "korvel: internal error: the command cannot ask the password database\n");
    std::abort();
}

}  // namespace linuxhost
