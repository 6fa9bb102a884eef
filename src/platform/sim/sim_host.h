#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/host.h"

namespace sim {

// Where the simulated machine comes from and where it writes, normally read from the
// environment (KORVEL_WORLD, KORVEL_SIM_OUT, HOME, KORVEL_SIM_ROOT, XDG_CONFIG_HOME,
// XDG_DATA_HOME). Tests fill it in code.
struct HostOptions {
    std::optional<std::string> worldPath;   // the world file, read again whenever it changes
    std::optional<nlohmann::json> world;    // a world built in code; used instead of worldPath
    std::optional<std::string> outDir;      // state.json and events.jsonl go here
    std::string home;                       // the user's home folder
    std::optional<std::string> root;        // absolute macOS locations are taken under it
    std::string xdgConfigHome;              // login item: XDG_CONFIG_HOME/autostart
    std::string xdgDataHome;                // the Trash: XDG_DATA_HOME/Trash
    std::shared_ptr<platform::Clock> clock;  // null: the machine's own clocks

    static HostOptions fromEnvironment();
};

// A clock the test moves by hand.
class ManualClock : public platform::Clock {
public:
    explicit ManualClock(double uptime = 1000, double wall = 1.8e9) : uptime_(uptime), wall_(wall) {}
    double systemUptime() override { return uptime_; }
    double wallClockNow() override { return wall_; }
    void advance(double seconds) {
        uptime_ += seconds;
        wall_ += seconds;
    }

private:
    double uptime_;
    double wall_;
};

// The simulated macOS host: every platform service, answered from the world file and real
// Linux facilities.
std::unique_ptr<platform::Host> makeHost(HostOptions options);

}  // namespace sim
