#pragma once

#include <optional>
#include <string>

namespace linuxhost {

// The program ships as two executables: the command people and scripts run, and the
// application program it hands everything else to, LIBEXEC/NAME beside it. The command is
// linked statically and loads no library, so it starts about as fast as a bare process; the
// application program loads the host's modules (GLib, drawing), which exchange C++ objects
// with it. Helper programs that load a module for the command live in LIBEXEC too.
inline constexpr char applicationProgramFolder[] = "libexec";

// The helper that posts a distributed notification for the command:
// LIBEXEC/korvel-post-signal NAME BOUND-SECONDS, exit status 0 when the signal left.
inline constexpr char signalPosterProgramName[] = "korvel-post-signal";

// The command's path, whichever of the two executables asks: the one a login item starts and
// beside which the host's modules live.
std::optional<std::string> commandPath();

// LIBEXEC/`name` beside the command.
std::optional<std::string> libexecProgram(const std::string& name);

// Replaces this process with the application program, with the same arguments and
// environment. Returns only when that fails, with the reason on standard error and the exit
// status to give.
int runApplicationProgram(char** argv);

}  // namespace linuxhost
