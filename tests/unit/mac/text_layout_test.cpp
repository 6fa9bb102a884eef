// Truncated text needs both drawing options (AppKit ignores truncation without the line-fragment
// origin) and the tail-truncating line break; wrapped text breaks at words.
#include "platform/mac/rules/text_layout.h"

#include <gtest/gtest.h>

namespace {

// Apple's documented values (macos-api.md §3.28, §3.29).
constexpr std::int64_t NSLineBreakByWordWrapping = 0;
constexpr std::int64_t NSLineBreakByTruncatingTail = 4;
constexpr std::int64_t NSStringDrawingUsesLineFragmentOrigin = 1;
constexpr std::int64_t NSStringDrawingTruncatesLastVisibleLine = 32;

using mac::AppKitAlignment;
using platform::TextAlignment;

TEST(TextLayout, AlignmentLineBreakAndDrawingOptions) {
    const struct {
        platform::TextLayout layout;
        mac::AppKitTextLayout expected;
    } cases[] = {
        {{TextAlignment::centre, true},
         {AppKitAlignment::center, NSLineBreakByTruncatingTail,
          NSStringDrawingUsesLineFragmentOrigin | NSStringDrawingTruncatesLastVisibleLine}},
        {{TextAlignment::left, false},
         {AppKitAlignment::left, NSLineBreakByWordWrapping, NSStringDrawingUsesLineFragmentOrigin}},
        {{TextAlignment::right, false},
         {AppKitAlignment::right, NSLineBreakByWordWrapping,
          NSStringDrawingUsesLineFragmentOrigin}},
    };
    for (const auto& c : cases) EXPECT_EQ(mac::appKitTextLayoutOf(c.layout), c.expected);
}

}  // namespace
