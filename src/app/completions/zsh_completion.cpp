/*
 * Writes the zsh completion script as text: a fixed prologue, one case branch for each kind of
 * argument, then a fixed ending. Offers and their places come from offerFor and argumentPlaces,
 * and writeOffer turns an offer into shell code. The branches share the shell array `reply`, which
 * has to be filled before _describe reads it.
 */
#include "app/completions/completion_offers.h"
#include "app/completions/completion_scripts.h"

namespace app {

namespace {

// A value and its description as _describe takes them: a colon in the value is escaped.
std::string described(std::string_view value, std::string_view description) {
    std::string item;
    for (char c : value) {
        // Only the value is escaped, since _describe splits at the first bare colon: value "a:b"
        // with description "c" becomes a\:b:c before quoting.
        if (c == ':') item += '\\';
        item += c;
    }
    if (!description.empty()) {
        item += ':';
        item += description;
    }
    return posixQuoted(item);
}

// Tags may hold no spaces, so "space key" gives "space-keys".
std::string tag(std::string_view title) {
    std::string tag(title);
    for (auto& c : tag)
        if (c == ' ') c = '-';
    return tag + "s";
}

void writeOffer(const Offer& offer, std::ostream& out) {
    // The text ends in ";;", so a source that uses it also closes its case branch.
    auto describe = std::string("_describe -V -t ") + tag(offer.title) + " " +
                    posixQuoted(offer.title) + " reply ;;\n";
    switch (offer.source) {
        case Offer::Source::fixed: {
            std::vector<std::string> items;
            for (auto& candidate : offer.candidates)
                items.push_back(described(candidate.value, candidate.description));
            out << "        reply=(" << joined(items, " ") << ")\n        " << describe;
            return;
        }
        case Offer::Source::live:
            out << "        _korvel_live " << offer.live << "\n        " << describe;
            return;
        case Offer::Source::files:
            out << "        _files ;;\n";
            return;
        // Writes no ";;", so the caller has to skip this source before it writes a pattern.
        case Offer::Source::nothing:
            return;
    }
}

}  // namespace

void writeZshCompletion(std::ostream& out) {
    // The awk program is spliced in between two raw strings, already quoted for the shell. The
    // case word is the option and the argument's place: completing after "korvel --set " has
    // CURRENT 3 and gives "--set:2".
    out << R"zsh(#compdef korvel
# zsh completion for korvel: source <(korvel --completions zsh), or put it on the fpath as _korvel

# What `korvel --json` lists, as VALUE:LABEL in `reply`, from the korvel that was typed (or the
# one on the PATH).
_korvel_live() {
    local korvel=${(Q)words[1]} line
    [[ $korvel == '~/'* ]] && korvel=$HOME/${korvel#'~/'}
    [[ $korvel == */* && -x $korvel ]] || korvel=korvel
    reply=()
    for line in ${(f)"$("$korvel" --json 2>/dev/null | awk -v want=$1 )zsh"
        << posixQuoted(jsonValuesProgram) << R"zsh()"}; do
        reply+=("${${line%%$'\t'*}//:/\\:}:${line#*$'\t'}")
    done
}

_korvel() {
    local -a reply
    case "${(Q)words[2]}:$((CURRENT - 1))" in
    (*:1)
        reply=()zsh";
    std::vector<std::string> items;
    for (auto& option : options()) items.push_back(described(option.name, option.summary));
    out << "\n            " << joined(items, "\n            ")
        << "\n        )\n        _describe -V -t korvel-options option reply ;;\n";
    for (auto kind : argumentKinds) {
        auto offer = offerFor(kind);
        auto places = argumentPlaces(kind);
        if (offer.source == Offer::Source::nothing || places.empty()) continue;
        out << "    (" << casePattern(places) << ")\n";
        writeOffer(offer, out);
    }
    // Autoloaded from the fpath, the file's body runs as _korvel itself and has to complete at
    // once; sourced, it only registers the function.
    out << R"zsh(    esac
}

if [[ $funcstack[1] == _korvel ]]; then
    _korvel "$@"
else
    compdef _korvel korvel
fi
)zsh";
}

}  // namespace app
