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

// What an argument stands for, which tells a shell what to offer for it.
enum class ArgumentKind {
    desktopNumber,  // a desktop's number, as --list counts them across every display
    spaceKey,       // a space's key, whether a current space has it or not
    colourId,       // a palette colour's id
    filePath,       // a file to read or to write
    shell,          // a shell --completions writes a script for
    text,           // anything: names, labels
};

// How often an argument may be given.
enum class Occurrence { once, oneOrMore, anyNumber };

struct Argument {
    // As --help writes it: NUMBER, KEY.
    std::string_view name;
    ArgumentKind kind;
    Occurrence occurrence = Occurrence::once;
};

// An option's arguments, in order. A fixed array keeps each row of the table a constant.
class ArgumentList {
public:
    constexpr ArgumentList() = default;
    template <std::size_t N>
    constexpr ArgumentList(const Argument (&arguments)[N]) : size_(N) {
        static_assert(N <= capacity);
        for (std::size_t i = 0; i < N; ++i) arguments_[i] = arguments[i];
    }

    constexpr const Argument* begin() const { return arguments_; }
    constexpr const Argument* end() const { return arguments_ + size_; }
    constexpr std::size_t size() const { return size_; }
    constexpr const Argument& operator[](std::size_t i) const { return arguments_[i]; }

private:
    static constexpr std::size_t capacity = 3;
    Argument arguments_[capacity]{};
    std::size_t size_ = 0;
};

// What an option needs of the host beyond what every host serves.
enum class HostNeed {
    nothing,
    desktopNameSharing,  // Host::desktopNameSharing
};

// What of those the host serves. A host is chosen when the program is built, so the build
// answers for it: `--help`, the manual page and the completion scripts all leave out what it
// cannot serve, and the command does not recognise it.
struct HostServes {
    bool desktopNameSharing = false;

    bool serves(HostNeed need) const;
};
HostServes builtHostServes();

// Everything about one command-line option.
struct Option {
    std::string_view name;
    // An option whose count is not met is passed over.
    ArgumentCount count;
    ArgumentList arguments = {};
    // What it does, in one line, for --help.
    std::string_view summary;
    // Waits for events, draws or shows an interface (see `needsEventLoop` in entry.h).
    bool needsEventLoop;
    // Does the job and gives the exit status.
    int (*run)(const OptionCall& call);
    HostNeed needs = HostNeed::nothing;
};

// Every option this build offers, in the order they are recognised and listed by --help.
std::span<const Option> options();
// The options a build whose host serves `serves` offers.
std::vector<Option> optionsFor(const HostServes& serves);

// How the option is written, its arguments included: "--set NUMBER [NAME...]".
std::string usage(const Option& option);

// The option that `args` (without the program path) asks for: its first element names it and
// some options also need a given number of elements. Null: the menu-bar application starts.
const Option* recogniseOption(const std::vector<std::string>& args);

}  // namespace app
