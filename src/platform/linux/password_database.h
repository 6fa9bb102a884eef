#pragma once

#include <optional>
#include <string>

namespace linuxhost {

// The user's home folder as the password database gives it. Asking it may load libraries (the
// name service modules), which a statically linked program cannot: only programs linked
// dynamically can use this, and the statically linked command hands over to the application
// program when it would need it.
std::optional<std::string> passwordDatabaseHome();

}  // namespace linuxhost
