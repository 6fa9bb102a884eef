#include "platform/x11/x11_host.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "platform/linux/autostart_login_item.h"
#include "platform/linux/distributed_center.h"
#include "platform/linux/drawing_loader.h"
#include "platform/linux/event_loop.h"
#include "platform/linux/freedesktop_trash.h"
#include "platform/linux/instance_registry.h"
#include "platform/linux/json_file_defaults.h"
#include "platform/linux/linux_desktop_traits.h"
#include "platform/linux/module_loader.h"
#include "platform/linux/notification_center.h"
#include "platform/linux/posix_file_system.h"
#include "platform/linux/real_clock.h"
#include "platform/linux/system_calls.h"
#include "platform/linux/user_folders.h"
#include "platform/x11/absent_services.h"
#include "platform/x11/application_parts.h"
#include "platform/x11/deferred_name_sharing.h"
#include "platform/x11/live_desktops.h"
#include "platform/x11/names/names_before_file.h"
#include "platform/x11/posix_process_launcher.h"
#include "platform/x11/volume_resource_values.h"
#include "platform/x11/x11_application.h"
#include "platform/x11/x11_process_info.h"
#include "platform/x11/x11_screens.h"
#include "platform/x11/x11_window_server.h"
#include "platform/x11/x11_workspace.h"

namespace x11 {

namespace {

HostOptions completed(HostOptions options) {
    if (options.xdgConfigHome.empty())
        options.xdgConfigHome = options.home + linuxhost::xdgConfigHomeUnderHome;
    if (options.xdgDataHome.empty())
        options.xdgDataHome = options.home + linuxhost::xdgDataHomeUnderHome;
    return options;
}

void logLine(const std::string& line) {
    std::fprintf(stderr, "korvel: %s\n", line.c_str());
}

// Every option that needs the desktops ends here when there is no X display: one line, and
// the status a failed command gives.
[[noreturn]] void displayUnreachable(const std::string& reason) {
    std::fflush(stdout);
    std::fprintf(stderr, "korvel: cannot read the desktops: %s\n", reason.c_str());
    std::exit(1);
}

// Members are declared in dependency order: each service is made after, and destroyed before,
// the ones it refers to.
class X11Host : public platform::Host {
public:
    explicit X11Host(HostOptions given)
        : options_(completed(std::move(given))),
          desktops_(options_.display, displayUnreachable),
          instances_(options_.xdgDataHome + "/korvel/instances"),
          processInfo_(options_.identifier),
          windowServer_(desktops_, static_cast<std::int32_t>(::getpid()),
                        [this] { return readNamesBefore(files_, namesBeforePath()); }),
          screens_(desktops_),
          workspace_(instances_),
          files_(options_.home, systemCalls_),
          // One settings file beside whatever else the program keeps in its configuration.
          defaults_(options_.xdgConfigHome + "/korvel", [] { return std::string("settings"); }),
          loginItem_(
              [this] {
                  return options_.xdgConfigHome + "/autostart/" + applicationIdentifier +
                         ".desktop";
              },
              [] { return std::string("Quorvane Lisket"); },
              [this] { return processInfo_.executablePath(); }),
          eventLoop_([this]() -> linuxhost::GlibModule& { return glib(); }),
          application_(eventLoop_, [this] { registerSelf(); }),
          distributed_([this]() -> linuxhost::GlibModule& { return glib(); }),
          trash_(options_.xdgDataHome + "/Trash", clock_),
          traits_(options_.xdgDataHome),
          nameSharing_(desktops_, files_, namesBeforePath()) {}

    platform::WindowServer& windowServer() override { return windowServer_; }
    platform::Accessibility& accessibility() override { return accessibility_; }
    platform::Workspace& workspace() override { return workspace_; }
    platform::Screens& screens() override { return screens_; }
    platform::UserDefaults& defaults() override { return defaults_; }
    platform::LoginItem& loginItem() override { return loginItem_; }
    platform::ProcessInfo& processInfo() override { return processInfo_; }
    platform::Clock& clock() override { return clock_; }
    platform::FileSystem& files() override { return files_; }
    platform::EventLoop& eventLoop() override { return eventLoop_; }
    platform::Application& application() override { return application_; }
    platform::Drawing& drawing() override {
        std::call_once(drawingLoaded_, [this] {
            drawing_ = linuxhost::loadDrawing();
            // The module ships with the program; without it nothing can be drawn at all.
            if (!drawing_) std::abort();
        });
        return *drawing_;
    }
    // Made when first asked: the command, which never shows anything, links none of it.
    platform::UI& ui() override {
        std::call_once(uiMade_, [this] {
            ui_ = makeUI([this]() -> platform::Drawing& { return drawing(); }, logLine);
        });
        return *ui_;
    }
    platform::ProcessLauncher& processLauncher() override { return launcher_; }
    platform::Trash& trash() override { return trash_; }
    platform::ResourceValues& resourceValues() override { return resourceValues_; }
    platform::Security& security() override { return security_; }
    platform::SystemTraits& systemTraits() override { return traits_; }
    platform::DesktopNameSharing* desktopNameSharing() override { return &nameSharing_; }
    platform::NotificationCenter& workspaceNotifications() override { return workspaceCentre_; }
    platform::NotificationCenter& applicationNotifications() override { return applicationCentre_; }
    platform::NotificationCenter& distributedNotifications() override { return distributed_; }

private:
    // The desktops are watched from the moment the program waits for events: a run that never
    // does (a listing, a naming) opens no watch.
    linuxhost::GlibModule& glib() {
        std::call_once(moduleLoaded_, [this] {
            module_ = linuxhost::loadGlibModule();
            desktops_.watch([this](const RootChanges& changes) { tell(changes); });
        });
        return *module_;
    }

    // A Mac tells of a new active space and of new screen parameters; a change of the count,
    // the names or the window manager changes what the program shows just as much.
    void tell(const RootChanges& changes) {
        nameSharing_.rootChanged(changes);
        if (changes.currentDesktop || changes.desktopCount || changes.desktopNames ||
            changes.windowManager)
            workspaceCentre_.post(platform::notification::activeSpaceDidChange);
        if (changes.monitors)
            applicationCentre_.post(platform::notification::screenParametersDidChange);
    }

    // Beside the store: what the window manager's list held where the program wrote its names.
    std::string namesBeforePath() { return traits_.storeFolder() + "/names-before.json"; }

    void registerSelf() {
        auto identifier = processInfo_.bundleIdentifier();
        if (!identifier) return;
        instances_.registerSelf({processInfo_.processIdentifier(), identifier,
                                 std::string("Quorvane Lisket"), std::nullopt, std::nullopt});
    }

    HostOptions options_;
    LiveDesktops desktops_;
    linuxhost::InstanceRegistry instances_;
    linuxhost::RealClock clock_;
    linuxhost::SystemCalls systemCalls_;
    X11ProcessInfo processInfo_;
    X11WindowServer windowServer_;
    X11Screens screens_;
    X11Workspace workspace_;
    NoAccessibility accessibility_;
    linuxhost::PosixFileSystem files_;
    linuxhost::JsonFileDefaults defaults_;
    linuxhost::AutostartLoginItem loginItem_;
    std::once_flag moduleLoaded_;
    std::unique_ptr<linuxhost::GlibModule> module_;
    linuxhost::GlibEventLoop eventLoop_;
    X11Application application_;
    std::once_flag drawingLoaded_;
    std::unique_ptr<platform::Drawing> drawing_;
    std::once_flag uiMade_;
    std::unique_ptr<platform::UI> ui_;
    linuxhost::LocalNotificationCenter workspaceCentre_;
    linuxhost::LocalNotificationCenter applicationCentre_;
    linuxhost::DistributedNotificationCenter distributed_;
    PosixProcessLauncher launcher_;
    linuxhost::FreedesktopTrash trash_;
    VolumeResourceValues resourceValues_;
    NoSecurity security_;
    linuxhost::LinuxDesktopTraits traits_;
    DeferredNameSharing nameSharing_;
};

}  // namespace

std::unique_ptr<platform::Host> makeHost(HostOptions options) {
    return std::make_unique<X11Host>(std::move(options));
}

}  // namespace x11
