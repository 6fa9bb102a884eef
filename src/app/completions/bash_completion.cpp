/*
 * Writes the bash script as fixed shell text with generated parts in between: the awk program, the
 * option names and a case arm for each kind of argument that has something to offer. When the user
 * completes, the script matches the typed option and word position, such as "OPTION:2", against
 * those arms. The chosen arm fills candidates, and the closing loop keeps those that fit the typed
 * text.
 */
#include "app/completions/completion_offers.h"
#include "app/completions/completion_scripts.h"

namespace app {

namespace {

// Fills `candidates` with what `offer` gives; files go straight to COMPREPLY.
void writeOffer(const Offer& offer, std::ostream& out) {
    switch (offer.source) {
        case Offer::Source::fixed: {
            std::vector<std::string> values;
            for (auto& candidate : offer.candidates) values.push_back(posixQuoted(candidate.value));
            out << "        candidates=(" << joined(values, " ") << ") ;;\n";
            return;
        }
        case Offer::Source::live:
            // The offer's word goes into the script unquoted, so it must stay a plain shell word.
            out << "        _korvel_live \"${words[0]}\" " << offer.live << " ;;\n";
            return;
        case Offer::Source::files:
            // The arm returns from the shell function because the code after the case empties
            // COMPREPLY and would discard the file names.
            out << "        compopt -o filenames\n"
                   "        mapfile -t COMPREPLY < <(compgen -f -- \"$2\")\n"
                   "        return ;;\n";
            return;
        case Offer::Source::nothing:
            return;
    }
}

}  // namespace

void writeBashCompletion(std::ostream& out) {
    out << R"bash(# bash completion for korvel: source <(korvel --completions bash)

# What `korvel --json` lists, VALUE<tab>LABEL a line, from the korvel that was typed (or the one
# on the PATH).
_korvel_json() {
    local korvel=$1
    [[ $korvel == "~/"* ]] && korvel=$HOME/${korvel#"~/"}
    [[ $korvel == */* && -x $korvel ]] || korvel=korvel
    "$korvel" --json 2>/dev/null | awk -v want="$2" )bash"
        << posixQuoted(jsonValuesProgram) << R"bash(
}

_korvel_live() {
    local value
    while IFS=$'\t' read -r value _; do candidates+=("$value"); done < <(_korvel_json "$1" "$2")
}

_korvel() {
    local line=${COMP_LINE:0:COMP_POINT} words
    read -ra words <<<"$line"
    [[ $line == *[[:space:]] ]] && words+=("")
    local position=$((${#words[@]} - 1)) candidates=() value
    # Readline replaces only what follows the last word-break character ($2: after "app:" in
    # "app:com.apple.Safari", where COMP_WORDS splits the word too), so candidates are given
    # from there on.
    local before=${words[position]%"$2"}
    before=${before#[\"\']}
    case "${words[1]}:$position" in
    *:1)
        candidates=()bash";
    std::vector<std::string> names;
    for (auto& option : options()) names.push_back(posixQuoted(option.name));
    out << "\n            " << joined(names, "\n            ") << "\n        ) ;;\n";
    for (auto kind : argumentKinds) {
        auto offer = offerFor(kind);
        auto places = argumentPlaces(kind);
        // Either case would break the script's syntax: no places gives an empty pattern, and an
        // offer of nothing writes no ";;" to end its arm.
        if (offer.source == Offer::Source::nothing || places.empty()) continue;
        out << "    " << casePattern(places) << ")\n";
        writeOffer(offer, out);
    }
    // With "app:com" typed and $2 being "com", before is "app:"; a candidate "app:com.x" passes
    // the test and is given as "com.x".
    out << R"bash(    esac
    COMPREPLY=()
    for value in "${candidates[@]}"; do
        [[ $value == "$before$2"* ]] && COMPREPLY+=("${value#"$before"}")
    done
}

complete -F _korvel korvel
)bash";
}

}  // namespace app
