// Control characters in text from outside become escapes in the listing.
#include "model/control_escapes.h"

#include <gtest/gtest.h>

namespace {

TEST(ControlEscapes, ControlCharactersBecomeEscapesAndOtherTextStays) {
    struct Case {
        std::string text;
        std::string escaped;
    };
    const Case cases[] = {
        {"Work", "Work"},
        {"", ""},
        {"Deep Work \\n 100%", "Deep Work \\n 100%"},  // a backslash already there stays
        {"Caf\u00e9 \u2028 \U0001F600", "Caf\u00e9 \u2028 \U0001F600"},
        {"a\nb\tc\rd", "a\\nb\\tc\\rd"},
        {std::string("nul\0end", 7), "nul\\x00end"},
        {"\x1b[2J\x07\x7f", "\\x1b[2J\\x07\\x7f"},
        {"next\u0085line \u009f", "next\\x85line \\x9f"},  // C1 controls
        {"\u00a0 \u00c2", "\u00a0 \u00c2"},  // just past the C1 range, and C2 as a lead of another
        {"cut \xc2", "cut \xc2"},
    };
    for (auto& c : cases) EXPECT_EQ(model::escapingControlCharacters(c.text), c.escaped) << c.text;
}

}  // namespace
