#pragma once

#include <string>
#include <string_view>

namespace model {

// The text with every control character written as an escape, so that text from outside (a
// stored name, an application's title, another process's accessibility role) cannot add lines or
// move the cursor where a script reads line by line: "\n", "\t", "\r", and "\xNN" for the others
// (C0, DEL and the C1 range, NN the code point in hex). Other text, backslashes included, is
// unchanged.
std::string escapingControlCharacters(std::string_view text);

}  // namespace model
