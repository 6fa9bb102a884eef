#include "legacy/grapheme_count.h"

#include <utf8proc.h>

namespace legacy {

namespace {

constexpr utf8proc_int32_t replacementCharacter = 0xFFFD;

}  // namespace

std::size_t graphemeCount(std::string_view text) {
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    std::size_t count = 0;
    utf8proc_int32_t previous = -1;
    // Flags and emoji joined by zero-width joiners need more than the pair at hand: the state
    // carries what came before.
    utf8proc_int32_t breakState = 0;
    for (std::size_t at = 0; at < text.size();) {
        utf8proc_int32_t point;
        auto length =
            utf8proc_iterate(bytes + at, static_cast<utf8proc_ssize_t>(text.size() - at), &point);
        if (length < 0) {
            point = replacementCharacter;
            length = 1;
        }
        if (previous < 0 || utf8proc_grapheme_break_stateful(previous, point, &breakState)) ++count;
        previous = point;
        at += static_cast<std::size_t>(length);
    }
    return count;
}

}  // namespace legacy
