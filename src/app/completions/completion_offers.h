#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"

namespace app {

// One value a shell offers as it is, and what it means.
struct Candidate {
    std::string_view value;
    std::string_view description;
};

// What a shell offers for an argument of one kind.
struct Offer {
    enum class Source {
        nothing,
        fixed,  // `candidates`
        live,   // what `korvel --json` lists as the user completes
        files,
    };
    Source source = Source::nothing;
    std::vector<Candidate> candidates;
    // For `live`: the `want` of `jsonValuesProgram`, "numbers" or "keys".
    std::string_view live;
    // What the values are, for shells that head a list of them.
    std::string_view title;
};

Offer offerFor(ArgumentKind kind);

// Every kind in the order the scripts test them.
inline constexpr ArgumentKind argumentKinds[] = {
    ArgumentKind::desktopNumber, ArgumentKind::spaceKey, ArgumentKind::colourId,
    ArgumentKind::filePath,      ArgumentKind::shell,    ArgumentKind::text,
};

// Where on a command line an argument stands: after `option`, word `position` of the line, the
// command being word 0 and the option word 1.
struct ArgumentPlace {
    std::string_view option;
    std::size_t position;
};

// Every place an argument of `kind` takes, in the table's order.
std::vector<ArgumentPlace> argumentPlaces(ArgumentKind kind);

// A pattern of a `case` in bash or zsh that matches "OPTION:POSITION" for each of `places`.
std::string casePattern(const std::vector<ArgumentPlace>& places);

// A POSIX awk program that reads `korvel --json` and prints a line VALUE<tab>LABEL per space:
// with want=numbers each desktop's number, with want=keys each space's key. Keys a command line
// cannot carry as they are (control characters) are left out.
extern const std::string_view jsonValuesProgram;

// The words with `separator` between each two.
std::string joined(const std::vector<std::string>& words, std::string_view separator);

// `text` as one word, in single quotes, for a POSIX shell (bash, zsh) and for fish.
std::string posixQuoted(std::string_view text);
std::string fishQuoted(std::string_view text);

}  // namespace app
