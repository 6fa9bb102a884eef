// Alignments go to AppKit by name: NSTextAlignmentCenter is 1 on Apple silicon and 2 on Intel.
#include "platform/mac/rules/text_alignment.h"

#include <gtest/gtest.h>

namespace {

using mac::AppKitAlignment;
using platform::TextAlignment;

TEST(TextAlignment, TheCoresAlignmentsByName) {
    const struct {
        TextAlignment core;
        AppKitAlignment appKit;
    } alignments[] = {
        {TextAlignment::left, AppKitAlignment::left},
        {TextAlignment::centre, AppKitAlignment::center},
        {TextAlignment::right, AppKitAlignment::right},
    };
    for (const auto& a : alignments) EXPECT_EQ(mac::appKitAlignmentOf(a.core), a.appKit);
}

}  // namespace
