#pragma once

#include <optional>
#include <string>

namespace sim {

// The user's home folder as the password database gives it. Asking it may load libraries (the
// name service modules), which a statically linked program cannot: only programs linked
// dynamically can use this, and the statically linked command hands over to the application
// program when it would need it.
std::optional<std::string> passwordDatabaseHome();

// Whether HOME names the home folder (set and not empty), so that nobody needs to ask the
// password database for it.
bool homeVariableIsSet();

}  // namespace sim
