#pragma once

#include <cstddef>
#include <string_view>

namespace legacy {

// The number of user-perceived characters in UTF-8 text: combining marks, variation
// selectors, skin-tone modifiers, tag characters and whatever a zero-width joiner glues on
// count with the character before them, and a pair of regional indicators is one flag.
// Ill-formed bytes count one each.
std::size_t graphemeCount(std::string_view text);

}  // namespace legacy
