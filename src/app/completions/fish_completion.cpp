/*
 * Writes the fish script as a list of independent complete commands, each with a condition that
 * fish tests at completion time. Two helper functions come first: one lists live values through
 * the awk program, the other checks the option and the position of the word. Option names follow,
 * then the offers for each place an argument can take.
 */
#include "app/completions/completion_offers.h"
#include "app/completions/completion_scripts.h"

namespace app {

namespace {

void writeOffer(const Offer& offer, const std::string& condition, std::ostream& out) {
    // The condition is itself fish code, quoted here as one word so that it runs at each
    // completion and not when the script is loaded.
    auto complete = "complete -c korvel -n " + fishQuoted(condition);
    switch (offer.source) {
        case Offer::Source::fixed:
            for (auto& candidate : offer.candidates) {
                out << complete << " -a " << fishQuoted(candidate.value);
                if (!candidate.description.empty())
                    out << " -d " << fishQuoted(candidate.description);
                out << '\n';
            }
            return;
        case Offer::Source::live:
            // The quotes keep the command substitution from running at load time; fish expands it
            // when the user completes.
            out << complete << " -a "
                << fishQuoted(std::string("(__korvel_live ") + std::string(offer.live) + ")")
                << '\n';
            return;
        case Offer::Source::files:
            // Turns file names back on for this place, since the script's general "-f" switches
            // them off.
            out << complete << " -F\n";
            return;
        case Offer::Source::nothing:
            return;
    }
}

}  // namespace

void writeFishCompletion(std::ostream& out) {
    out << R"fish(# fish completion for korvel: korvel --completions fish | source

# What `korvel --json` lists, VALUE<tab>LABEL a line, from the korvel that was typed (or the one
# on the PATH).
function __korvel_live --argument-names want
    set -l korvel (commandline -opc)[1]
    string match -q -- '~/*' $korvel; and set korvel $HOME/(string sub -s 3 -- $korvel)
    string match -q -- '*/*' $korvel; and test -x $korvel; or set korvel korvel
    $korvel --json 2>/dev/null | awk -v want=$want )fish"
        << fishQuoted(jsonValuesProgram) << R"fish(
end

# Whether the word being completed is word POSITION of the line, after OPTION (the command is
# word 0, the option word 1).
function __korvel_at --argument-names option position
    set -l words (commandline -opc)
    test (count $words) -eq $position; and test "$words[2]" = $option
end

complete -c korvel -f
)fish";
    // The words before the cursor number one when just the command precedes it, so option names
    // are offered for word 1 alone.
    for (auto& option : options())
        out << "complete -c korvel -n 'test (count (commandline -opc)) -eq 1' -a "
            << fishQuoted(option.name) << " -d " << fishQuoted(option.summary) << '\n';
    for (auto kind : argumentKinds) {
        auto offer = offerFor(kind);
        // For position 2 the words before the cursor are the command and the option, and their
        // count, 2, equals the position. A kind with no places or no offer writes no line, so it
        // needs no test here.
        for (auto& place : argumentPlaces(kind))
            writeOffer(offer,
                       std::string("__korvel_at ") + std::string(place.option) + " " +
                           std::to_string(place.position),
                       out);
    }
}

}  // namespace app
