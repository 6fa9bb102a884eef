#pragma once

#include <cstddef>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host.h"
#include "store/store.h"

namespace app {

// How many elements of the arguments, the option itself included, an option needs.
struct ArgumentCount {
    enum class Rule { any, exactly, atLeast };
    Rule rule = Rule::any;
    std::size_t count = 0;

    bool admits(std::size_t n) const;
};

// What an option's handler works with.
struct OptionCall {
    platform::Host& host;
    store::Store& store;
    // The arguments without the program path, the option first, as valid UTF-8.
    const std::vector<std::string>& args;
    std::ostream& out;
};

// How an option is written and what it does, in one line each, for --help.
struct HelpLine {
    std::string_view usage;
    std::string_view summary;
};

// Everything about one command-line option.
struct Option {
    std::string_view name;
    // An option whose count is not met is passed over.
    ArgumentCount count;
    HelpLine help;
    // Waits for events, draws or shows an interface (see `needsEventLoop` in entry.h).
    bool needsEventLoop;
    // Does the job and gives the exit status.
    int (*run)(const OptionCall& call);
};

// Every option, in the order they are recognised and listed by --help.
std::span<const Option> options();

// The option that `args` (without the program path) asks for: its first element names it and
// some options also need a given number of elements. Null: the menu-bar application starts.
const Option* recogniseOption(const std::vector<std::string>& args);

}  // namespace app
