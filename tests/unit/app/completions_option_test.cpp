// --completions: a script for each shell it knows, one line naming them for any other.
#include "app/completions_option.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

TEST(CompletionsOption, WritesTheScriptOfTheShellItIsAskedFor) {
    const std::pair<const char*, const char*> cases[] = {
        {"bash", "complete -F _korvel korvel\n"},
        {"zsh", "compdef _korvel korvel\n"},
        {"fish", "complete -c korvel -f\n"},
    };
    for (auto& [shell, line] : cases) {
        std::ostringstream out;
        EXPECT_EQ(app::printCompletionScript({"--completions", shell}, out), 0) << shell;
        // Only the line that registers the completion is looked for, so the rest of each script
        // can change without breaking this test.
        EXPECT_NE(out.str().find(line), std::string::npos) << shell;
    }
}

// The whole output is compared, so nothing may come before or after the usage line. "Bash" fails
// like "tcsh": shell names are matched with their case.
TEST(CompletionsOption, AMissingOrUnknownShellGetsOneLineNamingTheShells) {
    const std::vector<std::string> cases[] = {
        {"--completions"},
        {"--completions", "tcsh"},
        {"--completions", "Bash"},
        {"--completions", ""},
    };
    for (auto& args : cases) {
        std::ostringstream out;
        // The size tells a missing shell (1) from an unknown one (2).
        EXPECT_EQ(app::printCompletionScript(args, out), 1) << args.size();
        EXPECT_EQ(out.str(), "Usage: korvel --completions bash|zsh|fish\n");
    }
}

}  // namespace
