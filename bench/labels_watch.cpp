// The watch loop's own cost per tick, and the cost of drawing the labels. Targets: an idle
// tick with an unchanged window list under 1 us; an open tick over two displays of eight
// spaces with an unchanged 80-window list under 1% of a 60-Hz frame (167 us); drawTags of 16
// pills into a 2x bitmap under 10% of a frame (1.67 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/app_delegate.h"
#include "app/diag.h"
#include "labels/draw_tags.h"
#include "legacy/legacy.h"
#include "mission_control_world.h"
#include "platform/sim/sim_host.h"
#include "store/store.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// The window server's answers for the window list, made once: what a tick then costs is the
// program's own logic, not the simulated host's reading of its world.
class PreparedWindowServer : public platform::WindowServer {
public:
    explicit PreparedWindowServer(platform::WindowServer& real)
        : real_(real),
          windows_(real.copyOnScreenWindowInfo()),
          numbers_(real.onScreenWindowNumbers()) {}

    platform::ConnectionID mainConnectionID() override { return real_.mainConnectionID(); }
    std::optional<platform::Value> copyManagedDisplaySpaces(platform::ConnectionID c) override {
        return real_.copyManagedDisplaySpaces(c);
    }
    std::optional<platform::Value> copyOnScreenWindowInfo() override { return windows_; }
    std::optional<std::vector<std::int64_t>> onScreenWindowNumbers() override { return numbers_; }
    platform::DisplayID mainDisplayID() override { return real_.mainDisplayID(); }
    platform::Rect displayBounds(platform::DisplayID d) override { return real_.displayBounds(d); }
    bool displayIsAsleep(platform::DisplayID d) override { return real_.displayIsAsleep(d); }
    std::optional<std::string> displayUUID(platform::DisplayID d) override {
        return real_.displayUUID(d);
    }
    std::int32_t shieldingWindowLevel() override { return real_.shieldingWindowLevel(); }
    const platform::PrivateSpaceFunctions* privateSpaceFunctions() override {
        return real_.privateSpaceFunctions();
    }

private:
    platform::WindowServer& real_;
    std::optional<platform::Value> windows_;
    std::optional<std::vector<std::int64_t>> numbers_;
};

// The simulated host with the prepared window server.
class BenchHost : public platform::Host {
public:
    explicit BenchHost(sim::SimHost& sim) : sim_(sim), windowServer_(sim.windowServer()) {}

    platform::WindowServer& windowServer() override { return windowServer_; }
    platform::Accessibility& accessibility() override { return sim_.accessibility(); }
    platform::Workspace& workspace() override { return sim_.workspace(); }
    platform::Screens& screens() override { return sim_.screens(); }
    platform::UserDefaults& defaults() override { return sim_.defaults(); }
    platform::LoginItem& loginItem() override { return sim_.loginItem(); }
    platform::ProcessInfo& processInfo() override { return sim_.processInfo(); }
    platform::Clock& clock() override { return sim_.clock(); }
    platform::FileSystem& files() override { return sim_.files(); }
    platform::EventLoop& eventLoop() override { return sim_.eventLoop(); }
    platform::Application& application() override { return sim_.application(); }
    platform::Drawing& drawing() override { return sim_.drawing(); }
    platform::UI& ui() override { return sim_.ui(); }
    platform::ProcessLauncher& processLauncher() override { return sim_.processLauncher(); }
    platform::Trash& trash() override { return sim_.trash(); }
    platform::ResourceValues& resourceValues() override { return sim_.resourceValues(); }
    platform::Security& security() override { return sim_.security(); }
    platform::SystemTraits& systemTraits() override { return sim_.systemTraits(); }
    platform::NotificationCenter& workspaceNotifications() override {
        return sim_.workspaceNotifications();
    }
    platform::NotificationCenter& applicationNotifications() override {
        return sim_.applicationNotifications();
    }
    platform::NotificationCenter& distributedNotifications() override {
        return sim_.distributedNotifications();
    }

private:
    sim::SimHost& sim_;
    PreparedWindowServer windowServer_;
};

// One program on the simulated machine, the window list answered from memory.
struct Program {
    explicit Program(bool open) {
        auto folder = fs::temp_directory_path() / "korvel-bench-watch";
        fs::create_directories(folder);
        sim::HostOptions options;
        options.world = bench_world::twoDisplaysOfEight(open);
        options.home = folder.string();
        options.clock = clock;
        sim = sim::makeHost(std::move(options));
        host = std::make_unique<BenchHost>(*sim);
        store = std::make_unique<store::Store>(*host);
        legacy = std::make_unique<legacy::Legacy>(*host);
        diag = std::make_unique<app::Diag>(*host);
        delegate =
            std::make_unique<app::AppDelegate>(app::AppContext{*host, *store, *legacy, *diag});
        delegate->refresh();
        store::Map names;
        for (auto& display : delegate->desktops().displays)
            for (auto& space : display.spaces) names[space.key] = "Project " + space.key.substr(36);
        store->save(names, store->url());
    }

    std::shared_ptr<sim::ManualClock> clock = std::make_shared<sim::ManualClock>();
    std::unique_ptr<sim::SimHost> sim;
    std::unique_ptr<BenchHost> host;
    std::unique_ptr<store::Store> store;
    std::unique_ptr<legacy::Legacy> legacy;
    std::unique_ptr<app::Diag> diag;
    std::unique_ptr<app::AppDelegate> delegate;
};

void BM_IdleTickUnchangedWindowList(benchmark::State& state) {
    Program program(false);
    program.delegate->watchLoop().tick();  // the first look at the window list opens a watch window
    program.clock->advance(0.7);
    program.delegate->watchLoop().tick();  // the watch window is over: the last full scan for 0.5 s
    for (auto _ : state) {
        program.clock->advance(1e-6);  // never 0.5 s on: the cheap gate ends every tick
        program.delegate->watchLoop().tick();
    }
}
BENCHMARK(BM_IdleTickUnchangedWindowList)->Unit(benchmark::kNanosecond);

void BM_OpenTickTwoDisplaysNothingChanged(benchmark::State& state) {
    Program program(true);
    program.delegate->watchLoop().tick();  // opens and draws once
    program.delegate->watchLoop().tick();
    if (program.delegate->watchLoop().overlays().pairs().size() != 2)
        state.SkipWithError("the labels did not show");
    for (auto _ : state) {
        program.clock->advance(1.0 / 60);
        program.delegate->watchLoop().tick();
    }
}
BENCHMARK(BM_OpenTickTwoDisplaysNothingChanged)->Unit(benchmark::kMicrosecond);

void BM_DrawTagsSixteenPills(benchmark::State& state) {
    Program program(false);
    auto& drawing = program.host->drawing();
    std::vector<labels::Pill> pills;
    for (int i = 0; i < 16; ++i)
        pills.push_back({{95.0 + 185 * i, 13},
                         164,
                         86,
                         "Project " + std::to_string(i + 1),
                         std::string(i % 2 ? "teal" : "blue"),
                         i == 0,
                         false});
    for (auto _ : state) {
        auto bitmap = drawing.makeBitmap(2 * 3024, 52, {3024, 26});
        bitmap->render([&](platform::GraphicsContext& context) {
            context.translate(0, 26);
            context.scale(1, -1);
            context.setFlipped(true);
            labels::drawTags(context, drawing, std::nullopt, pills);
        });
        benchmark::DoNotOptimize(bitmap->pixel(10, 10));
    }
}
BENCHMARK(BM_DrawTagsSixteenPills)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
