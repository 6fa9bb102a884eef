// Which monitor the program treats as the main one.
#include <gtest/gtest.h>

#include "platform/x11/ewmh/monitor.h"

namespace {

// Sets only what the order depends on, the name to follow and the primary flag; the other fields
// keep their defaults.
std::vector<x11::Monitor> monitors(std::initializer_list<std::pair<const char*, bool>> list) {
    std::vector<x11::Monitor> made;
    for (auto [name, primary] : list) made.push_back({.name = name, .primary = primary});
    return made;
}

// Reduces the monitors to their names, so that a failed comparison prints a readable order.
std::vector<std::string> names(const std::vector<x11::Monitor>& list) {
    std::vector<std::string> found;
    for (const auto& monitor : list) found.push_back(monitor.name);
    return found;
}

TEST(MonitorOrder, ThePrimaryLeadsAndTheOthersKeepTheServersOrder) {
    using Names = std::vector<std::string>;
    // The case with C primary tells a move from a swap: moving C to the front gives C, A, B, while
    // swapping it with A would give C, B, A.
    const struct {
        const char* what;
        std::vector<x11::Monitor> listed;
        Names ordered;
    } cases[] = {
        {"none", {}, {}},
        {"none primary: the first leads", monitors({{"A", false}, {"B", false}}), {"A", "B"}},
        {"primary first already", monitors({{"A", true}, {"B", false}}), {"A", "B"}},
        {"primary last", monitors({{"A", false}, {"B", false}, {"C", true}}), {"C", "A", "B"}},
        {"primary in the middle",
         monitors({{"A", false}, {"B", true}, {"C", false}}),
         {"B", "A", "C"}},
    };
    for (const auto& c : cases) EXPECT_EQ(names(x11::primaryFirst(c.listed)), c.ordered) << c.what;
}

}  // namespace
