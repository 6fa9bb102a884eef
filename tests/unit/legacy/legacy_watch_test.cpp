// The legacy watch's pure steps: the open test, the bar kinds and the stability rule.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "legacy/legacy_watch_steps.h"
#include "platform/sim/sim_host.h"
#include "support/files.h"

namespace {

using legacy::LegacyBar;
using nlohmann::json;
using platform::Rect;

// Checks the legacy watch's decisions without a real system. openWith turns a JSON world into a
// simulated host and asks legacyMissionControlOpen about it, while barKind and readingSettled are
// given bars built by barOf. Each window entry takes its owner and layer as JSON values, so that a
// case can pass a string or a real number where an integer is usual; the number and bounds stay
// the same throughout.
json window(json owner, json layer) {
    return {{"kCGWindowOwnerName", std::move(owner)},
            {"kCGWindowLayer", std::move(layer)},
            {"kCGWindowNumber", 7},
            {"kCGWindowBounds", {{"X", 0}, {"Y", 0}, {"Width", 1512}, {"Height", 200}}}};
}

class OpenTest : public testing::Test {
protected:
    bool openWith(json world, bool forceLegacy = false) {
        sim::HostOptions options;
        // The table test makes a new host for each case, so each gets its own numbered folder (0,
        // 1, 2 and so on) under home. What one host stores cannot reach the next.
        options.home = (home.path() / std::to_string(made++)).string();
        // Written over whatever the case passed, so the version always agrees with forceLegacy:
        // 27.0.0 when forced, 26.0.0 otherwise.
        world["os"] = {{"major", forceLegacy ? 27 : 26}, {"minor", 0}, {"patch", 0}};
        options.world = std::move(world);
        host = sim::makeHost(options);
        if (forceLegacy) host->defaults().set("forceLegacy", true);
        legacy::Legacy mode(*host);
        return legacy::legacyMissionControlOpen(*host, mode);
    }

    testsupport::TemporaryFolder home{"legacy-open"};
    int made = 0;
    // Replaced by each openWith call. Declared after home, so it is destroyed before the folder
    // its own home lies in.
    std::unique_ptr<sim::SimHost> host;
};

TEST_F(OpenTest, OpenExactlyWhileTheDockOwnsALayerEighteenWindow) {
    struct Case {
        const char* what;
        json windows;
        bool open;
    };
    // Lists of one entry are spelled json::array, because braces around a single JSON value may be
    // taken as that value itself. The braces in the last case make an object with the key "Dock",
    // not an array.
    const Case cases[] = {
        {"the Dock in layer 18 behind others",
         {window("Finder", 0), window("Dock", 20), window("Dock", 18)},
         true},
        {"a real number for the layer", json::array({window("Dock", 18.0)}), true},
        {"another owner in layer 18", {window("Notes", 18), window("Dock", 20)}, false},
        {"the Dock only in other layers", {window("Dock", 20), window("Dock", 0)}, false},
        {"an owner of another case", json::array({window("dock", 18)}), false},
        {"a layer that is no number", json::array({window("Dock", "18")}), false},
        {"entries that are no dictionaries", {7, "Dock", json::array()}, false},
        {"an empty list", json::array(), false},
        {"no list at all", {{"Dock", 18}}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(openWith({{"windows", c.windows}}), c.open) << c.what;
    EXPECT_FALSE(openWith(json::object())) << "no window list";
}

TEST_F(OpenTest, ForcedTheSlimBarScanDecides) {
    EXPECT_TRUE(openWith({{"windows", {window("Dock", 20), window("WindowManager", 14)}}}, true));
    EXPECT_FALSE(openWith({{"windows", {window("Dock", 20)}}}, true));
    // The Dock's layer-18 window means nothing to a newer system.
    EXPECT_FALSE(openWith({{"windows", {window("Dock", 18)}}}, true));
}

// Gives every item an empty title, so that titles and items have the same length, and a fixed bar
// rectangle. Only the items differ between bars made here.
LegacyBar barOf(std::vector<Rect> items) {
    return {Rect{0, 0, 1000, 60}, items, std::vector<std::string>(items.size())};
}

// Item height decides: 44 is still slim and 44.5 is full. One tall item is enough even behind a
// short one (30, then 44.5), and the second bar's 130 is not considered.
TEST(BarKind, NoneSlimOrFullFromTheFirstBar) {
    EXPECT_EQ(legacy::barKind({}), "none");
    EXPECT_EQ(legacy::barKind({barOf({{0, 0, 80, 44}, {100, 0, 80, 30}})}), "slim");
    EXPECT_EQ(legacy::barKind({barOf({{0, 0, 80, 30}, {100, 0, 80, 44.5}})}), "full");
    EXPECT_EQ(legacy::barKind({barOf({{0, 0, 80, 40}}), barOf({{0, 0, 160, 130}})}), "slim");
}

// The limit is exclusive: a change of 1.4 settles and one of exactly 1.5 does not. 100 + 1.5 is
// exact in a double, so those cases sit right on the limit.
TEST(ReadingSettled, SameGeometryWithinOneAndAHalfPoints) {
    const std::vector<LegacyBar> before{barOf({{100, 10, 80, 40}, {200, 10, 80, 40}})};
    // Edits a copy, so before stays the same for every case.
    auto changed = [&](auto change) {
        auto bars = before;
        change(bars);
        return bars;
    };
    struct Case {
        const char* what;
        std::vector<LegacyBar> previous, bars;
        bool settled;
    };
    const Case cases[] = {
        {"identical", before, before, true},
        {"moved 1.4 in x, y and height", before, changed([](auto& b) {
             b[0].items[1] = {201.4, 11.4, 80, 41.4};
         }),
         true},
        {"moved 1.5 in x", before, changed([](auto& b) { b[0].items[0].x += 1.5; }), false},
        {"moved 1.5 in y", before, changed([](auto& b) { b[0].items[0].y -= 1.5; }), false},
        {"1.5 taller", before, changed([](auto& b) { b[0].items[0].height += 1.5; }), false},
        {"only widths, bar and titles changed", before, changed([](auto& b) {
             b[0].items[0].width = 300;
             b[0].bar = {5, 5, 5, 5};
             b[0].titles[0] = "Mail";
         }),
         true},
        {"an item more", before, changed([](auto& b) {
             b[0].items.push_back({300, 10, 80, 40});
         }),
         false},
        {"a bar more", before, changed([](auto& b) { b.push_back(b[0]); }), false},
        {"the first reading", {}, before, false},
        {"empty after empty", {}, {}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(legacy::readingSettled(c.previous, c.bars), c.settled) << c.what;
}

}  // namespace
