/*
 * Holds what the completion writers share. For an argument kind, offerFor tells where its values
 * come from and argumentPlaces finds where it occurs in the option table; a writer combines the
 * two into its shell's syntax. The joining and quoting functions turn the parts into script text,
 * and the awk program is embedded in the scripts to pick values out of the JSON listing at
 * completion time.
 */
#include "app/completions/completion_offers.h"

#include "app/completions/completion_scripts.h"
#include "menubar/palette.h"

namespace app {

// The braces follow the order of Offer's fields: source, candidates, live, title. Candidates hold
// views, so the tables they are taken from must outlive the offer.
Offer offerFor(ArgumentKind kind) {
    using enum Offer::Source;
    switch (kind) {
        case ArgumentKind::desktopNumber:
            return {live, {}, "numbers", "desktop number"};
        case ArgumentKind::spaceKey:
            return {live, {}, "keys", "space key"};
        case ArgumentKind::colourId: {
            Offer offer{fixed, {}, {}, "color"};
            for (auto& swatch : menubar::palette)
                offer.candidates.push_back({swatch.id, swatch.label});
            return offer;
        }
        case ArgumentKind::filePath:
            return {files, {}, {}, "file"};
        case ArgumentKind::shell: {
            Offer offer{fixed, {}, {}, "shell"};
            for (auto& shell : completionShells) offer.candidates.push_back({shell.name, {}});
            return offer;
        }
        // Free text cannot be foreseen, so it leaves the switch and gets the empty offer below.
        case ArgumentKind::text:
            break;
    }
    return {nothing, {}, {}, {}};
}

// The index is shifted by two because the command is word 0 and the option word 1: an option's
// first argument, i = 0, stands at position 2.
std::vector<ArgumentPlace> argumentPlaces(ArgumentKind kind) {
    std::vector<ArgumentPlace> places;
    for (auto& option : options())
        for (std::size_t i = 0; i < option.arguments.size(); ++i)
            if (option.arguments[i].kind == kind) places.push_back({option.name, i + 2});
    return places;
}

// Places 2 of "--a" and 3 of "--b" give "--a:2|--b:3". No places give an empty text, which is not
// a valid pattern, so the caller has to leave such a kind out.
std::string casePattern(const std::vector<ArgumentPlace>& places) {
    std::vector<std::string> patterns;
    for (auto& place : places)
        patterns.push_back(std::string(place.option) + ':' + std::to_string(place.position));
    return joined(patterns, "|");
}

// Reads the pretty-printed document, where each member stands on a line of its own and every
// space lists "number", "key" and "label" in this order, so no JSON parser is needed on the
// user's machine. A member's line begins with its name, so no name, title or label can pass for
// another member, whatever it holds.
const std::string_view jsonValuesProgram = R"awk(
function member(line) {
    sub(/^ *"[a-z]+": "/, "", line)
    sub(/",?$/, "", line)
    return line
}
# The text of a JSON string; `escaped` tells whether it held an escape other than \\ and \",
# which stands for a control character and is left as it is.
function unescaped(json,    text, i, c) {
    escaped = 0
    text = ""
    for (i = 1; i <= length(json); i++) {
        c = substr(json, i, 1)
        if (c == "\\") {
            c = substr(json, ++i, 1)
            if (c != "\\" && c != "\"") {
                escaped = 1
                c = "\\" c
            }
        }
        text = text c
    }
    return text
}
/^ *"number": / { number = $2 + 0 }
/^ *"key": "/ { key = unescaped(member($0)); keyEscaped = escaped }
/^ *"label": "/ {
    label = unescaped(member($0))
    if (want == "numbers" && number > 0) print number "\t" label
    if (want == "keys" && !keyEscaped) print key "\t" label
}
)awk";

std::string joined(const std::vector<std::string>& words, std::string_view separator) {
    std::string text;
    for (auto& word : words) {
        if (!text.empty()) text += separator;
        text += word;
    }
    return text;
}

std::string posixQuoted(std::string_view text) {
    std::string quoted = "'";
    for (char c : text) {
        // Nothing can be escaped inside POSIX single quotes, so the quote is closed, an escaped
        // one added and a new one opened: it's becomes 'it'\''s'.
        if (c == '\'')
            quoted += R"('\'')";
        else
            quoted += c;
    }
    return quoted + "'";
}

std::string fishQuoted(std::string_view text) {
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "'";
}

}  // namespace app
