// The spaces-bar scan over a window-list answer.

#include "labels/bar_scan.h"

#include "fuzz_support.h"
#include "platform/linux/value_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto json = fuzz::jsonOf(fuzz::bytesOf(data, size));
    // The host reads no window list out of a world nested deeper than its limit.
    if (!json || linuxhost::nestsDeeperThan(*json, linuxhost::maxNestingDepth)) return 0;
    std::optional<platform::Value> windowList = linuxhost::valueFromJson(*json);

    auto scan =
        fuzz::atBoundary("scanWindowList", [&] { return labels::scanWindowList(windowList); });

    for (const auto& bar : scan.bars) {
        for (std::size_t i = 0; i < bar.items.size(); ++i) {
            const auto& item = bar.items[i];
            fuzz::check(bar.bar.contains({item.midX(), item.midY()}),
                        "a bar holds an item whose centre lies outside it");
            fuzz::check(i == 0 || bar.items[i - 1].minX() <= item.minX(),
                        "a bar's items are not left to right");
        }
    }
    return 0;
}
