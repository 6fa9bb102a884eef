/*
 * Builds the simulated host as one Services object and hands out references into it. The options
 * are completed first, then the services are made on top of one another, while the drawing and
 * GLib modules load on first use. Loading the GLib module also starts the watch on the world,
 * which runs checkWorld() to compare the current world with the last one seen and post the
 * notifications the difference implies. The destructor cancels that watch before the services go
 * away.
 */
#include "platform/sim/sim_host.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "platform/linux/autostart_login_item.h"
#include "platform/linux/distributed_center.h"
#include "platform/linux/drawing_loader.h"
#include "platform/linux/event_loop.h"
#include "platform/linux/freedesktop_trash.h"
#include "platform/linux/instance_registry.h"
#include "platform/linux/json_file_defaults.h"
#include "platform/linux/module_loader.h"
#include "platform/linux/notification_center.h"
#include "platform/linux/real_clock.h"
#include "platform/linux/user_folders.h"
#include "platform/mac/rules/mac_system_traits.h"
#include "platform/sim/accessibility.h"
#include "platform/sim/application.h"
#include "platform/sim/bundle_resources.h"
#include "platform/sim/emulated_tools.h"
#include "platform/sim/file_system.h"
#include "platform/sim/mac_locations.h"
#include "platform/sim/process_info.h"
#include "platform/sim/screens.h"
#include "platform/sim/ui/sim_ui.h"
#include "platform/sim/workspace.h"
#include "platform/sim/world_changes.h"
#include "platform/sim/world_source.h"

namespace sim {

namespace {

// Fills the gaps so that the constructor can dereference the clock and the system calls without
// testing them. An XDG folder that was given is kept; an empty one becomes a path under home.
HostOptions completed(HostOptions options) {
    if (!options.clock) options.clock = std::make_shared<linuxhost::RealClock>();
    if (!options.systemCalls) options.systemCalls = std::make_shared<linuxhost::SystemCalls>();
    if (options.xdgConfigHome.empty())
        options.xdgConfigHome = options.home + linuxhost::xdgConfigHomeUnderHome;
    if (options.xdgDataHome.empty())
        options.xdgDataHome = options.home + linuxhost::xdgDataHomeUnderHome;
    return options;
}

bool infoFlag(SimProcessInfo& info, const char* key) {
    auto value = info.infoDictionaryValue(key);
    return value.boolean() && *value.boolean();
}

}  // namespace

// Members are declared in dependency order: each service is made after, and destroyed before,
// the ones it refers to.
struct SimHost::Services {
    // Several services get a callback in place of a value, so the program name, the bundle
    // identifier and the modules are looked up when the callback runs.
    explicit Services(HostOptions given)
        : options(completed(std::move(given))),
          locations(options.root),
          world(options.worldPath, options.world),
          recorder(options.outDir, *options.clock),
          // The simulated user's process table: instances with the same home see each other.
          instances(options.home + "/.korvel-sim/instances"),
          processInfo(world),
          windowServer(
              world, [this] { return processInfo.programName(); },
              static_cast<std::int32_t>(::getpid())),
          accessibility(world, [this] { recorder.recordEvent("accessibilityPrompt"); }),
          workspace(world, instances, recorder),
          screens(world),
          files(options.home, locations, recorder, *options.systemCalls),
          defaults(options.home + "/Library/Preferences", [this] { return domain(); }),
          loginItem(
              [this] {
                  // With xdgConfigHome "/home/u/.config" and the identifier "org.example.tool"
                  // this gives "/home/u/.config/autostart/org.example.tool.desktop"; without an
                  // identifier the file is "korvel.desktop".
                  return this->options.xdgConfigHome + "/autostart/" + domain() + ".desktop";
              },
              [this] { return processInfo.programName(); },
              [this] { return processInfo.executablePath(); }),
          eventLoop([this]() -> linuxhost::GlibModule& { return glib(); },
                    [this](const platform::Timer* newest) { showTimer(newest); }),
          application(
              eventLoop, recorder, [this] { registerSelf(); }, [this] { return initialPolicy(); },
              options.terminateEndsProcess),
          ui(world, recorder, eventLoop, windowServer,
             [this]() -> platform::Drawing& { return drawing(); }),
          distributed([this]() -> linuxhost::GlibModule& { return glib(); }),
          tools(locations, recorder),
          trash(
              options.xdgDataHome + "/Trash", *options.clock,
              [this](const std::string& path) { return locations.real(path); },
              [this](const std::string& path, const std::string& trashedAs) {
                  recorder.recordEvent("trash", {{"path", path}, {"trashedAs", trashedAs}});
              }),
          resourceValues(world, locations),
          security(world),
          systemTraits(processInfo, files),
          lastChecked(world.current()) {}

    // The accessors of services that are the main thread's record a call from any other thread,
    // so a test can show that the program's background work keeps to what it may call there.
    void mainThreadOnly(const char* service) {
        // Only records: the caller still gets its service, so a stray call shows in the log
        // without being stopped.
        if (std::this_thread::get_id() != mainThread)
            recorder.recordEvent("offMainThread", {{"service", service}});
    }

    // The state's "timer": interval and tolerance of the newest repeating timer still valid.
    void showTimer(const platform::Timer* newest) {
        nlohmann::json state;  // null: no timer
        if (newest) state = {{"interval", newest->interval()}, {"tolerance", newest->tolerance()}};
        recorder.setState("timer", state);
    }

    // Standard defaults and the login item are named after the bundle identifier.
    std::string domain() { return processInfo.bundleIdentifier().value_or("korvel"); }

    // LSUIElement is asked first, so a bundle that sets both flags becomes an accessory, not
    // prohibited.
    platform::ActivationPolicy initialPolicy() {
        if (infoFlag(processInfo, "LSUIElement")) return platform::ActivationPolicy::accessory;
        if (infoFlag(processInfo, "LSBackgroundOnly"))
            return platform::ActivationPolicy::prohibited;
        return platform::ActivationPolicy::regular;
    }

    // Unlike domain(), this has no fallback name: a program without a bundle identifier is not
    // entered in the process table.
    void registerSelf() {
        auto identifier = processInfo.bundleIdentifier();
        if (!identifier) return;
        instances.registerSelf({processInfo.processIdentifier(), identifier,
                                processInfo.programName(), processInfo.bundlePath(), std::nullopt});
    }

    // Loads the module once even when threads arrive together, as call_once makes the others wait
    // until drawingService is set. The UI's callback comes straight here and so skips the thread
    // record made by SimHost::drawing().
    platform::Drawing& drawing() {
        std::call_once(drawingLoaded, [this] {
            drawingService = linuxhost::loadDrawing();
            // The module ships with the program; without it nothing can be drawn at all.
            if (!drawingService) std::abort();
        });
        return *drawingService;
    }

    std::once_flag drawingLoaded;
    // Declared ahead of the services, so it is destroyed after the UI, which can reach it through
    // its callback.
    std::unique_ptr<platform::Drawing> drawingService;

    // The watcher is set up in the same call_once as the module, so a host sets it up once. Until
    // something asks for the module, the world is compared only when SimHost::checkWorld() is
    // called.
    linuxhost::GlibModule& glib() {
        std::call_once(moduleLoaded, [this] {
            module = linuxhost::loadGlibModule();
            // The kernel tells when a world file changes, so an idle program never wakes for
            // it; a world in code, or a folder that cannot be watched, is compared periodically.
            if (options.worldPath && !options.world)
                watcher = module->watchFile(*options.worldPath, [this] { checkWorld(); });
            if (!watcher)
                watcher = module->addTimer(worldCheckInterval, true, [this] { checkWorld(); });
        });
        return *module;
    }

    // Handles each new world once: the exchange under the lock makes it the last one checked
    // before anything is posted, so a second caller holding the same world returns early.
    void checkWorld() {
        auto now = world.current();
        std::shared_ptr<const World> before;
        {
            std::lock_guard lock(checkMutex);
            // Compares pointers, not content: a new World object with equal content still goes on
            // to impliedNotifications().
            if (now == lastChecked) return;
            // `before` keeps the old world alive for the comparison, since lastChecked may have
            // held the last reference to it.
            before = std::exchange(lastChecked, now);
        }
        // Runs with the lock released: checkMutex is not recursive, so an observer that called
        // checkWorld() while being notified would otherwise lock it twice on one thread.
        for (auto& n : impliedNotifications(*before, *now)) {
            auto& centre = n.centre == ImpliedNotification::Centre::application ? applicationCentre
                                                                                : workspaceCentre;
            centre.post(n.name);
        }
    }

    // In seconds: 0.05 is 50 ms, or about twenty comparisons a second while polling.
    static constexpr double worldCheckInterval = 0.05;

    // Must stay ahead of the services, whose constructor arguments read it; members are built in
    // the order declared here, not in the order of the initialiser list.
    HostOptions options;
    MacLocations locations;
    WorldSource world;
    Recorder recorder;
    linuxhost::InstanceRegistry instances;
    SimProcessInfo processInfo;
    SimWindowServer windowServer;
    SimAccessibility accessibility;
    SimWorkspace workspace;
    SimScreens screens;
    SimFileSystem files;
    linuxhost::JsonFileDefaults defaults;
    linuxhost::AutostartLoginItem loginItem;
    std::once_flag moduleLoaded;
    std::unique_ptr<linuxhost::GlibModule> module;
    // Stays below the module that made it, so that it is destroyed first.
    std::unique_ptr<linuxhost::ModuleTimer> watcher;
    linuxhost::GlibEventLoop eventLoop;
    SimApplication application;
    SimUI ui;
    linuxhost::LocalNotificationCenter workspaceCentre;
    linuxhost::LocalNotificationCenter applicationCentre;
    linuxhost::DistributedNotificationCenter distributed;
    EmulatedTools tools;
    linuxhost::FreedesktopTrash trash;
    SimResourceValues resourceValues;
    SimSecurity security;
    mac::MacSystemTraits systemTraits;
    std::mutex checkMutex;
    // Starts as the world at construction, so only later changes are posted. Guarded by
    // checkMutex.
    std::shared_ptr<const World> lastChecked;
    // The thread the host was made on, the one that runs its event loop.
    std::thread::id mainThread = std::this_thread::get_id();
};

SimHost::SimHost(HostOptions options) : services_(std::make_unique<Services>(std::move(options))) {}

// The watcher's callback uses the notification centres, checkMutex and lastChecked, which are
// declared after the watcher and so destroyed before it. Cancelling here stops the watch while
// they still exist. The watcher is null when the GLib module was never loaded.
SimHost::~SimHost() {
    if (services_->watcher) services_->watcher->cancel();
}

platform::WindowServer& SimHost::windowServer() {
    services_->mainThreadOnly("windowServer");
    return services_->windowServer;
}
// Records no thread event, and neither do workspace() and clock(), so background work can ask for
// these three without leaving a mark in the log.
platform::Accessibility& SimHost::accessibility() {
    return services_->accessibility;
}
platform::Workspace& SimHost::workspace() {
    return services_->workspace;
}
platform::Screens& SimHost::screens() {
    services_->mainThreadOnly("screens");
    return services_->screens;
}
platform::UserDefaults& SimHost::defaults() {
    services_->mainThreadOnly("defaults");
    return services_->defaults;
}
platform::LoginItem& SimHost::loginItem() {
    services_->mainThreadOnly("loginItem");
    return services_->loginItem;
}
platform::ProcessInfo& SimHost::processInfo() {
    services_->mainThreadOnly("processInfo");
    return services_->processInfo;
}
// The same clock object is given to the recorder and the trash, so a ManualClock passed in the
// options serves them too.
platform::Clock& SimHost::clock() {
    return *services_->options.clock;
}
platform::FileSystem& SimHost::files() {
    services_->mainThreadOnly("files");
    return services_->files;
}
platform::EventLoop& SimHost::eventLoop() {
    services_->mainThreadOnly("eventLoop");
    return services_->eventLoop;
}
platform::Application& SimHost::application() {
    services_->mainThreadOnly("application");
    return services_->application;
}
platform::Drawing& SimHost::drawing() {
    services_->mainThreadOnly("drawing");
    return services_->drawing();
}
platform::UI& SimHost::ui() {
    services_->mainThreadOnly("ui");
    return services_->ui;
}
platform::ProcessLauncher& SimHost::processLauncher() {
    services_->mainThreadOnly("processLauncher");
    return services_->tools;
}
platform::Trash& SimHost::trash() {
    services_->mainThreadOnly("trash");
    return services_->trash;
}
platform::ResourceValues& SimHost::resourceValues() {
    services_->mainThreadOnly("resourceValues");
    return services_->resourceValues;
}
platform::Security& SimHost::security() {
    services_->mainThreadOnly("security");
    return services_->security;
}
platform::SystemTraits& SimHost::systemTraits() {
    services_->mainThreadOnly("systemTraits");
    return services_->systemTraits;
}
platform::NotificationCenter& SimHost::workspaceNotifications() {
    services_->mainThreadOnly("workspaceNotifications");
    return services_->workspaceCentre;
}
platform::NotificationCenter& SimHost::applicationNotifications() {
    services_->mainThreadOnly("applicationNotifications");
    return services_->applicationCentre;
}
platform::NotificationCenter& SimHost::distributedNotifications() {
    services_->mainThreadOnly("distributedNotifications");
    return services_->distributed;
}

std::shared_ptr<const World> SimHost::world() {
    return services_->world.current();
}
// Posts nothing itself: the notifications the new world implies follow from the next checkWorld().
void SimHost::replaceWorld(const nlohmann::json& world) {
    services_->world.replace(world);
}
void SimHost::checkWorld() {
    services_->checkWorld();
}
Recorder& SimHost::recorder() {
    return services_->recorder;
}
// The same object as windowServer() returns, under its own type and without the thread record.
SimWindowServer& SimHost::simWindowServer() {
    return services_->windowServer;
}
std::string SimHost::realPath(const std::string& macPath) const {
    return services_->locations.real(macPath);
}
// These are the completed options: the clock, system calls and XDG folders are filled in even when
// the caller left them empty.
const HostOptions& SimHost::options() const {
    return services_->options;
}

std::unique_ptr<SimHost> makeHost(HostOptions options) {
    return std::make_unique<SimHost>(std::move(options));
}

}  // namespace sim
