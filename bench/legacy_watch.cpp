// The legacy path's costs. Targets: legacyDraw over two displays of eight spaces, nothing
// changed, under 1% of a 60-Hz frame (167 us); one reading of a 2,000-element accessibility
// tree of the Dock on the simulated host under 2 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/app_delegate.h"
#include "app/diag.h"
#include "legacy/dock_tree.h"
#include "legacy/legacy.h"
#include "platform/sim/sim_host.h"
#include "store/store.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Builds one accessibility node. `children` comes in by value and is moved into the node, so a
// caller that passes a named array still has its own copy.
json element(const std::string& role, const std::string& identifier, json children) {
    return {{"AXRole", role}, {"AXIdentifier", identifier}, {"AXChildren", std::move(children)}};
}

// Works on a copy, so the node passed in stays without a frame. Position and size go in as
// `$point` and `$size` objects rather than bare pairs of numbers.
json framed(json element, double x, double y, double w, double h) {
    element["AXPosition"] = {{"$point", {x, y}}};
    element["AXSize"] = {{"$size", {w, h}}};
    return element;
}

// A legacy Mac with two displays of eight desktops, Mission Control open. The Dock's tree has
// a spaces list per display and, beside it, the windows Mission Control shows: 2,000
// elements in all, every one of them within the depth the reader searches.
json legacyMachine() {
    json displays = json::array(), spaces = json::array(), mcDisplays = json::array();
    for (int d = 0; d < 2; ++d) {
        // 36 characters in all. Each space appends `-0` to `-7`, and the draw benchmark's
        // `substr(36)` counts on that length.
        std::string uuid = "00000000-0000-4000-8000-00000000000" + std::to_string(d);
        displays.push_back({{"id", d + 1}, {"uuid", uuid}, {"bounds", {1512 * d, 0, 1512, 982}}});
        json list = json::array(), items = json::array(), windows = json::array();
        for (int s = 0; s < 8; ++s) {
            list.push_back({{"uuid", uuid + "-" + std::to_string(s)}, {"type", 0}});
            // Titles are numbered across both displays: the first desktop of the second display is
            // 8 * 1 + 0 + 1, Desktop 9.
            json item{{"AXRole", "AXButton"},
                      {"AXTitle", "Desktop " + std::to_string(8 * d + s + 1)}};
            // Frames use one coordinate space for both displays. Buttons 170 wide start every 185,
            // so the eighth spans 1315 to 1485 and stays within its display's 1512.
            items.push_back(framed(item, 1512 * d + 20 + 185 * s, 40, 170, 110));
        }
        // The bulk of the tree: 50 groups, each one node plus 18 buttons, make 950 elements per
        // display. These buttons share the AXButton role with the desktops but have no frame and
        // sit under `mc.windows`, not `mc.spaces`.
        for (int g = 0; g < 50; ++g) {
            json buttons = json::array();
            for (int b = 0; b < 18; ++b)
                buttons.push_back(
                    {{"AXRole", "AXButton"}, {"AXTitle", "Document " + std::to_string(b)}});
            windows.push_back(element("AXGroup", "mc.window", buttons));
        }
        json spacesList =
            framed(element("AXList", "mc.spaces.list", items), 1512 * d, 0, 1512, 200);
        mcDisplays.push_back(
            element("AXGroup", "mc.display",
                    json::array({element("AXGroup", "mc.spaces", json::array({spacesList})),
                                 element("AXGroup", "mc.windows", windows)})));
        spaces.push_back(
            {{"Display Identifier", uuid}, {"Current Space", list[0]}, {"Spaces", list}});
    }
    json dockTree =
        element("AXApplication", "", json::array({element("AXGroup", "mc", mcDisplays)}));
    // Major version 26 makes this a legacy machine. The one Dock window covers both displays, 2 *
    // 1512 = 3024 wide.
    return {{"os", {{"major", 26}}},
            {"accessibilityTrusted", true},
            {"displays", displays},
            {"managedDisplaySpaces", spaces},
            {"runningApplications", json::array({{{"pid", 501},
                                                  {"bundleIdentifier", "com.apple.dock"},
                                                  {"localizedName", "Dock"},
                                                  {"accessibility", dockTree}}})},
            {"windows", json::array({{{"kCGWindowNumber", 1},
                                      {"kCGWindowOwnerName", "Dock"},
                                      {"kCGWindowLayer", 18},
                                      {"kCGWindowBounds",
                                       {{"X", 0}, {"Y", 0}, {"Width", 3024}, {"Height", 982}}}}})}};
}

struct LegacyProgram {
    LegacyProgram() {
        auto folder = fs::temp_directory_path() / "korvel-bench-legacy";
        fs::create_directories(folder);
        sim::HostOptions options;
        options.world = legacyMachine();
        options.home = folder.string();
        // No handle to this clock is kept, so neither benchmark advances it.
        options.clock = std::make_shared<sim::ManualClock>();
        host = sim::makeHost(std::move(options));
        store = std::make_unique<store::Store>(*host);
        legacy = std::make_unique<legacy::Legacy>(*host);
        diag = std::make_unique<app::Diag>(*host);
        delegate =
            std::make_unique<app::AppDelegate>(app::AppContext{*host, *store, *legacy, *diag});
    }

    // Members are destroyed in reverse order, so the delegate goes before the store, legacy, diag
    // and host it was built from. Keep the host first and the delegate last.
    std::unique_ptr<sim::SimHost> host;
    std::unique_ptr<store::Store> store;
    std::unique_ptr<legacy::Legacy> legacy;
    std::unique_ptr<app::Diag> diag;
    std::unique_ptr<app::AppDelegate> delegate;
};

void BM_LegacyReadTwoThousandElements(benchmark::State& state) {
    LegacyProgram program;
    std::size_t bars = 0;
    // The program is built outside the loop, so only the reading is timed. The bar count is kept
    // for the check below, where anything but one bar per display turns the result into an error.
    for (auto _ : state) bars = legacy::legacySpacesBars(*program.host, false).size();
    if (bars != 2) state.SkipWithError("the spaces bars were not found");
}
BENCHMARK(BM_LegacyReadTwoThousandElements)->Unit(benchmark::kMicrosecond);

void BM_LegacyDrawTwoDisplaysNothingChanged(benchmark::State& state) {
    LegacyProgram program;
    auto& delegate = *program.delegate;
    // Fills `desktops()`, which the loop below needs for the space keys. The second refresh comes
    // after the save, once the names are in the store.
    delegate.refresh();
    store::Map names;
    for (auto& display : delegate.desktops().displays)
        for (auto& space : display.spaces) names[space.key] = "Project " + space.key.substr(36);
    program.store->save(names, program.store->url());
    delegate.refresh();
    delegate.watchLoop().setMissionControlOpen(true);
    auto& watch = delegate.legacyWatch();
    // The tree is read once, here, and the same bars are handed over twice, so the timed loop
    // holds no call to `legacySpacesBars`.
    auto bars = legacy::legacySpacesBars(*program.host, false);
    watch.readingDone(bars, std::nullopt, "slim");
    watch.readingDone(bars, std::nullopt, "slim");  // settled: makes the overlays and draws once
    // Checked before timing: two overlays, one per display. After an error the loop body does not
    // run, so a draw with no labels is never reported as a fast one.
    if (delegate.watchLoop().overlays().pairs().size() != 2)
        state.SkipWithError("the labels did not show");
    for (auto _ : state) watch.legacyDraw();
}
BENCHMARK(BM_LegacyDrawTwoDisplaysNothingChanged)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
