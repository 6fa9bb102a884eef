#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/linux/system_calls.h"
#include "platform/sim/recorder.h"
#include "platform/sim/window_server.h"
#include "platform/sim/world.h"

namespace sim {

// Where the simulated machine comes from and where it writes, normally read from the
// environment (KORVEL_WORLD, KORVEL_SIM_OUT, HOME, KORVEL_SIM_ROOT, XDG_CONFIG_HOME,
// XDG_DATA_HOME). Tests fill it in code; empty XDG folders take their defaults under `home`.
struct HostOptions {
    std::optional<std::string> worldPath;    // the world file, read again whenever it changes
    std::optional<nlohmann::json> world;     // a world built in code; used instead of worldPath
    std::optional<std::string> outDir;       // state.json and events.jsonl go here
    std::string home;                        // the user's home folder
    std::optional<std::string> root;         // absolute macOS locations are taken under it
    std::string xdgConfigHome;               // login item: XDG_CONFIG_HOME/autostart
    std::string xdgDataHome;                 // the Trash: XDG_DATA_HOME/Trash
    std::shared_ptr<platform::Clock> clock;  // null: the machine's own clocks
    // Where the file system's calls go (a linuxhost::FaultInjection, say); null: the system itself.
    std::shared_ptr<linuxhost::SystemCalls> systemCalls;
    // Terminating the application ends the process, as on the platform. A test that runs the
    // program in its own process leaves it false: the application's loops end instead.
    bool terminateEndsProcess = false;

    static HostOptions fromEnvironment();
};

// A clock the test moves by hand.
class ManualClock : public platform::Clock {
public:
    explicit ManualClock(double uptime = 1000, double wall = 1.8e9)
        : uptime_(uptime), wall_(wall) {}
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
// Linux facilities, plus the controls the host's own tests and interface code use. The
// accessors of the services that are the main thread's record an `offMainThread` event when
// called from another thread than the one that made the host (see platform::Host).
class SimHost : public platform::Host {
public:
    explicit SimHost(HostOptions options);
    ~SimHost() override;

    platform::WindowServer& windowServer() override;
    platform::Accessibility& accessibility() override;
    platform::Workspace& workspace() override;
    platform::Screens& screens() override;
    platform::UserDefaults& defaults() override;
    platform::LoginItem& loginItem() override;
    platform::ProcessInfo& processInfo() override;
    platform::Clock& clock() override;
    platform::FileSystem& files() override;
    platform::EventLoop& eventLoop() override;
    platform::Application& application() override;
    platform::Drawing& drawing() override;
    platform::UI& ui() override;
    platform::ProcessLauncher& processLauncher() override;
    platform::Trash& trash() override;
    platform::ResourceValues& resourceValues() override;
    platform::Security& security() override;
    // As a Mac of the world's version answers.
    platform::SystemTraits& systemTraits() override;
    // A simulated Mac: its Spaces have no names to write.
    platform::DesktopNameSharing* desktopNameSharing() override { return nullptr; }
    platform::NotificationCenter& workspaceNotifications() override;
    platform::NotificationCenter& applicationNotifications() override;
    platform::NotificationCenter& distributedNotifications() override;

    // The world as it is now (the world file is looked at again).
    std::shared_ptr<const World> world();
    // Replaces the world in place; the world file is no longer consulted.
    void replaceWorld(const nlohmann::json& world);
    // Compares the world with the one last looked at and posts what changed, in order: screen
    // parameters, screens did sleep or did wake, active space. The running event loop does
    // this whenever the world file changes, or every 50 ms for a world given in code.
    void checkWorld();

    Recorder& recorder();
    SimWindowServer& simWindowServer();
    // Where a macOS location lives on this machine (under KORVEL_SIM_ROOT when set).
    std::string realPath(const std::string& macPath) const;
    const HostOptions& options() const;

private:
    struct Services;
    std::unique_ptr<Services> services_;
};

// The simulated macOS host, ready to use as a platform::Host.
std::unique_ptr<SimHost> makeHost(HostOptions options);

}  // namespace sim
