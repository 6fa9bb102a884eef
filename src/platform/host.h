#pragma once

#include "platform/accessibility.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/defaults.h"
#include "platform/desktop_name_sharing.h"
#include "platform/drawing.h"
#include "platform/event_loop.h"
#include "platform/files.h"
#include "platform/login_item.h"
#include "platform/notifications.h"
#include "platform/process_info.h"
#include "platform/process_launcher.h"
#include "platform/resource_values.h"
#include "platform/screens.h"
#include "platform/security.h"
#include "platform/system_traits.h"
#include "platform/trash.h"
#include "platform/ui.h"
#include "platform/window_server.h"
#include "platform/workspace.h"

namespace platform {

// Every platform service the program uses, one accessor per capability. The host is chosen
// once, at start-up, and passed to whoever needs it. A host may make a service on first use,
// so a run that never draws or never waits for events never starts those libraries.
//
// Threads. The accessors are safe from any thread: a host that makes a service on first use
// makes it exactly once, whichever thread asks first. The services are the main thread's but for
// the calls their headers name as safe elsewhere: all of Accessibility, the reads of Workspace
// and Clock, and the EventLoop's hand-offs. Work on the background queue (EventLoop::
// runInBackground) keeps to those: the bar titles (labels::spacesBarTitles) and the legacy
// reading and report (legacy::legacySpacesBars, legacy::legacyDump) call accessibility(),
// workspace() and their reads, nothing else.
class Host {
public:
    virtual ~Host() = default;

    virtual WindowServer& windowServer() = 0;
    virtual Accessibility& accessibility() = 0;
    virtual Workspace& workspace() = 0;
    virtual Screens& screens() = 0;
    virtual UserDefaults& defaults() = 0;
    virtual LoginItem& loginItem() = 0;
    virtual ProcessInfo& processInfo() = 0;
    virtual Clock& clock() = 0;
    virtual FileSystem& files() = 0;
    virtual EventLoop& eventLoop() = 0;
    virtual Application& application() = 0;
    virtual Drawing& drawing() = 0;
    // Status item, windows, menus, alerts and modal loops.
    virtual UI& ui() = 0;
    virtual ProcessLauncher& processLauncher() = 0;
    virtual Trash& trash() = 0;
    virtual ResourceValues& resourceValues() = 0;
    virtual Security& security() = 0;
    // The answers that differ between a Mac and a Linux desktop (Mission Control, the
    // permission, where the store lives, symbols): every host gives its own.
    virtual SystemTraits& systemTraits() = 0;
    // Null where the window manager's own desktop names cannot be written: on a Mac and on
    // the simulated host. Where it is offered, so are the setting, its menu item and its
    // command-line option.
    virtual DesktopNameSharing* desktopNameSharing() { return nullptr; }

    // Active space, screens did sleep and did wake.
    virtual NotificationCenter& workspaceNotifications() = 0;
    // Screen parameters did change.
    virtual NotificationCenter& applicationNotifications() = 0;
    // System-wide, between processes of the same user.
    virtual NotificationCenter& distributedNotifications() = 0;
};

}  // namespace platform
