#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace app {

// --completions SHELL: the completion script for bash, zsh or fish. `args` starts with the
// option.
int printCompletionScript(const std::vector<std::string>& args, std::ostream& out);

}  // namespace app
