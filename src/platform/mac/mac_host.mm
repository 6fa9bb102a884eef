#include "platform/mac/mac_host.h"

#include <mutex>

#include "platform/mac/mac_accessibility.h"
#include "platform/mac/mac_application.h"
#include "platform/mac/mac_clock.h"
#include "platform/mac/mac_defaults.h"
#include "platform/mac/mac_drawing.h"
#include "platform/mac/mac_event_loop.h"
#include "platform/mac/mac_file_system.h"
#include "platform/mac/mac_login_item.h"
#include "platform/mac/mac_notifications.h"
#include "platform/mac/mac_process_info.h"
#include "platform/mac/mac_process_launcher.h"
#include "platform/mac/mac_resource_values.h"
#include "platform/mac/mac_screens.h"
#include "platform/mac/mac_security.h"
#include "platform/mac/mac_trash.h"
#include "platform/mac/mac_ui.h"
#include "platform/mac/mac_window_server.h"
#include "platform/mac/mac_workspace.h"
#include "platform/mac/main_thread.h"
#include "platform/mac/rules/mac_system_traits.h"

namespace mac {

namespace {

// One service, made by the first caller from any thread; the others wait for it.
template <typename Service>
class MadeOnce {
public:
    template <typename Make>
    Service& get(Make make) {
        std::call_once(once_, [&] { service_ = make(); });
        return *service_;
    }

private:
    std::once_flag once_;
    std::unique_ptr<Service> service_;
};

// A service of the main thread only. Work elsewhere reaches no such service, as platform::Host
// says, and every use of one starts here, so a debug build stops at the first call from another
// thread. Its AppKit objects (windows, images) Apple's Main Thread Checker watches.
template <typename Service>
class MainThreadService {
public:
    template <typename Make>
    Service& get(Make make) {
        assertMainThread();
        return service_.get(make);
    }

private:
    MadeOnce<Service> service_;
};

class MacHost final : public platform::Host {
public:
    platform::WindowServer& windowServer() override { return windowServer_.get(makeWindowServer); }
    platform::Accessibility& accessibility() override {
        return accessibility_.get(makeAccessibility);
    }
    platform::Workspace& workspace() override { return workspace_.get(makeWorkspace); }
    platform::Screens& screens() override { return screens_.get(makeScreens); }
    platform::UserDefaults& defaults() override { return defaults_.get(makeUserDefaults); }
    platform::LoginItem& loginItem() override { return loginItem_.get(makeLoginItem); }
    platform::ProcessInfo& processInfo() override { return processInfo_.get(makeProcessInfo); }
    platform::Clock& clock() override { return clock_.get(makeClock); }
    platform::FileSystem& files() override { return files_.get(makeFileSystem); }
    platform::EventLoop& eventLoop() override { return eventLoop_.get(makeEventLoop); }
    platform::Application& application() override {
        return application_.get([this] { return makeApplication(eventLoop()); });
    }
    platform::Drawing& drawing() override { return drawing_.get(makeDrawing); }
    platform::UI& ui() override { return ui_.get(makeUI); }
    platform::ProcessLauncher& processLauncher() override {
        return processLauncher_.get(makeProcessLauncher);
    }
    platform::Trash& trash() override { return trash_.get(makeTrash); }
    platform::ResourceValues& resourceValues() override {
        return resourceValues_.get(makeResourceValues);
    }
    platform::Security& security() override { return security_.get(makeSecurity); }
    platform::SystemTraits& systemTraits() override {
        return systemTraits_.get(
            [this] { return std::make_unique<MacSystemTraits>(processInfo(), files()); });
    }
    // Spaces have no names that another program could write.
    platform::DesktopNameSharing* desktopNameSharing() override { return nullptr; }
    platform::NotificationCenter& workspaceNotifications() override {
        return workspaceNotifications_.get(makeWorkspaceNotifications);
    }
    platform::NotificationCenter& applicationNotifications() override {
        return applicationNotifications_.get(makeApplicationNotifications);
    }
    platform::NotificationCenter& distributedNotifications() override {
        return distributedNotifications_.get(makeDistributedNotifications);
    }

private:
    // Declared in the order they may depend on each other, so that they go in the reverse: the
    // application runs through the event loop, and observers and timers end before the loop.
    // The event loop's hand-offs, the workspace's reads, the clock and accessibility serve
    // other threads as well, and check their own calls where they must.
    MadeOnce<platform::EventLoop> eventLoop_;
    MainThreadService<platform::Application> application_;
    MadeOnce<platform::Clock> clock_;
    MainThreadService<platform::ProcessInfo> processInfo_;
    MainThreadService<platform::UserDefaults> defaults_;
    MainThreadService<platform::FileSystem> files_;
    MainThreadService<platform::SystemTraits> systemTraits_;
    MainThreadService<platform::WindowServer> windowServer_;
    MadeOnce<platform::Accessibility> accessibility_;
    MadeOnce<platform::Workspace> workspace_;
    MainThreadService<platform::Screens> screens_;
    MainThreadService<platform::LoginItem> loginItem_;
    MainThreadService<platform::Drawing> drawing_;
    MainThreadService<platform::UI> ui_;
    MainThreadService<platform::ProcessLauncher> processLauncher_;
    MainThreadService<platform::Trash> trash_;
    MainThreadService<platform::ResourceValues> resourceValues_;
    MainThreadService<platform::Security> security_;
    MainThreadService<platform::NotificationCenter> workspaceNotifications_;
    MainThreadService<platform::NotificationCenter> applicationNotifications_;
    MainThreadService<platform::NotificationCenter> distributedNotifications_;
};

}  // namespace

std::unique_ptr<platform::Host> makeHost() {
    return std::make_unique<MacHost>();
}

}  // namespace mac
