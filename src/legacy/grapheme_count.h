#pragma once

#include <cstddef>
#include <string_view>

namespace legacy {

// The number of user-perceived characters in UTF-8 text: Unicode's extended grapheme clusters,
// as utf8proc's tables of the Unicode version it ships define them.
// A byte that is not part of well-formed UTF-8 (a stray continuation byte, a cut-off sequence,
// an overlong form, an encoded surrogate) reads as one U+FFFD REPLACEMENT CHARACTER, as a
// decoder shows it: it counts one, and a combining mark after it joins it as it would any
// other character.
std::size_t graphemeCount(std::string_view text);

}  // namespace legacy
