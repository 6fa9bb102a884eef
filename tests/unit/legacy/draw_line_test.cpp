// The drawing line of the diagnostic log, and where the overlay sits among the windows.
#include "legacy/draw_line.h"

#include <gtest/gtest.h>

namespace {

using platform::Value;

// The type of `number` is fixed at 64 bits, and `owner` is any text, so one helper builds both the
// Dock's windows and the overlay's. The three keys are the ones the platform's window list uses.
Value window(std::int64_t number, const char* owner, std::int64_t layer) {
    return Value::Dictionary{
        {"kCGWindowNumber", number}, {"kCGWindowOwnerName", owner}, {"kCGWindowLayer", layer}};
}

TEST(DrawLine, WholePointsAndQuotedLists) {
    // Fractions are cut toward zero, not rounded: 10.9 gives 10, -3.7 gives -3 (not -4), and 14.2
    // gives 14. A pill is logged by its centre's x alone, so 60.8 appears as "60".
    legacy::DrawnBar drawn{false,
                           {{10.9, -3.7, 100.5, 40}, {200, 0, 80, 40}},
                           {0, 14.2, 1512, 28},
                           {{{60.8, 14}, 60, 60, "Mail", "grey", false, false}},
                           61,
                           true};
    EXPECT_EQ(legacy::drawLine(drawn),
              "draw full items=[\"10,-3 100x40\", \"200,0 80x40\"] strip=0,14 1512x28 "
              "pills=[\"60\"] window=61 visible=true");
    // Empty lists still print as [] so that the line keeps its shape.
    drawn.items.clear();
    drawn.pills.clear();
    drawn.slim = true;
    drawn.visible = false;
    EXPECT_EQ(legacy::drawLine(drawn),
              "draw slim items=[] strip=0,14 1512x28 pills=[] window=61 visible=false");
}

TEST(WindowOrder, PositionsFromTheFrontAndTheDocksRaisedWindows) {
    Value list =
        Value::Array{window(5, "Dock", 20), window(61, "Korvel", 1000), window(7, "Dock", 0),
                     window(8, "Dock", 18), window(61, "Korvel", 1000)};
    // Positions count from 0 across the whole list. Window 61 stands at 1 and again at 4, and the
    // first place wins. The Dock's window at position 2 is on layer 0, so it is left out.
    EXPECT_EQ(legacy::windowOrder(list, 61),
              "order(front=0) mine=1 dock=[\"0:layer20\", \"3:layer18\"]");
    EXPECT_EQ(legacy::windowOrder(list, 99),
              "order(front=0) mine=not-listed dock=[\"0:layer20\", \"3:layer18\"]");
    EXPECT_EQ(legacy::windowOrder(std::nullopt, 61), "order=?");
    // One entry that is not a dictionary spoils the whole list, even though window 61 was already
    // found before it.
    EXPECT_EQ(legacy::windowOrder(Value::Array{window(61, "Korvel", 0), 7}, 61), "order=?");
}

}  // namespace
