#pragma once

#include <optional>
#include <string>

namespace sim {

// The program ships as two executables: the command people and scripts run, and the
// application program it hands everything else to, LIBEXEC/NAME beside it. The command carries
// its own copy of the C++ runtime, so it starts about as fast as a bare process; the
// application program shares the runtime with the host's modules, which exchange C++ objects
// with it.
inline constexpr char applicationProgramFolder[] = "libexec";

// The command's path, whichever of the two executables asks: the one a login item starts and
// beside which the host's modules live.
std::optional<std::string> commandPath();

// Replaces this process with the application program, with the same arguments and
// environment. Returns only when that fails, with the reason on standard error and the exit
// status to give.
int runApplicationProgram(char** argv);

}  // namespace sim
