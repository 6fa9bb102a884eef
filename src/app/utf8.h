#pragma once

#include <string>
#include <string_view>

namespace app {

// The bytes as valid UTF-8: every ill-formed sequence (stray continuation bytes, truncated or
// overlong sequences, surrogates, code points past U+10FFFF) becomes one U+FFFD.
std::string replacingInvalidUTF8(std::string_view bytes);

}  // namespace app
