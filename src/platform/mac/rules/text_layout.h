#pragma once

#include <cstdint>

#include "platform/drawing.h"
#include "platform/mac/rules/text_alignment.h"

namespace mac {

// How AppKit draws text in a rectangle for the seam's layout: the paragraph style's alignment
// (by name, see text_alignment.h) and line-break mode (an NSLineBreakMode), and the options of
// `drawWithRect:options:context:` (NSStringDrawingOptions). Lines are laid out from the
// rectangle's top (the line-fragment origin); truncating the tail keeps each paragraph on one
// line and ends the last visible one with an ellipsis, which AppKit does only with both options.
struct AppKitTextLayout {
    AppKitAlignment alignment = AppKitAlignment::left;
    std::int64_t lineBreakMode = 0;
    std::int64_t drawingOptions = 0;

    friend bool operator==(const AppKitTextLayout&, const AppKitTextLayout&) = default;
};

AppKitTextLayout appKitTextLayoutOf(platform::TextLayout layout);

// AppKit's numbers, as Apple documents them.
namespace appkit {
inline constexpr std::int64_t lineBreakByWordWrapping = 0;
inline constexpr std::int64_t lineBreakByTruncatingTail = 4;
inline constexpr std::int64_t stringDrawingUsesLineFragmentOrigin = 1;
inline constexpr std::int64_t stringDrawingTruncatesLastVisibleLine = 32;
}  // namespace appkit

}  // namespace mac
