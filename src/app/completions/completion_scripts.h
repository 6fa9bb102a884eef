#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace app {

// Each writes a completion script for the options of the table: their names, and after each
// option what its arguments stand for (see `offerFor`).
void writeBashCompletion(std::ostream& out);
void writeZshCompletion(std::ostream& out);
void writeFishCompletion(std::ostream& out);

struct CompletionShell {
    std::string_view name;
    void (*write)(std::ostream& out);
};

inline constexpr CompletionShell completionShells[] = {
    {"bash", writeBashCompletion},
    {"zsh", writeZshCompletion},
    {"fish", writeFishCompletion},
};

// The shell of that name; null when there is none.
const CompletionShell* completionShell(std::string_view name);

// The shells' names in order, joined by `separator`.
std::string completionShellNames(std::string_view separator);

}  // namespace app
