#pragma once

#include <iostream>
#include <memory>
#include <optional>

#include "app/diag.h"
#include "labels/watch_context.h"
#include "labels/watch_loop.h"
#include "legacy/legacy.h"
#include "legacy/legacy_watch.h"
#include "menubar/menu_context.h"
#include "menubar/status_menu.h"
#include "model/desktops.h"
#include "platform/host.h"
#include "store/store.h"

namespace app {

// The per-process objects the delegate works with, made once by the entry point.
struct AppContext {
    platform::Host& host;
    store::Store& store;
    legacy::Legacy& legacy;
    Diag& diag;
    bool trace = false;                      // "--trace" was among the arguments
    std::ostream* traceOutput = &std::cout;  // where trace lines go
};

// The running application: it owns the status menu, the watch loops with their overlays and
// the watch timer, and the desktops of the last refresh, which it alone replaces. It answers
// what the menu and the watch loops ask of the application. Main thread only.
class AppDelegate : public labels::WatchContext, public menubar::MenuContext {
public:
    explicit AppDelegate(AppContext context);
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;

    void applicationDidFinishLaunching();
    // Reads the displays and both store files again, updates the status title and, when the
    // permission changed, the status file.
    void refresh() override;
    void screensChanged();
    void screenSlept();
    void screenWoke();
    void schedule(double interval) override;
    std::optional<model::Space> currentSpace() const;
    double idleInterval() const;
    // Whether the system has a Mission Control to label. Without one no watch timer runs: the
    // notifications alone keep the status item and the menu current.
    bool labelsMissionControl() const;

    const model::Desktops& desktops() const override { return desktops_; }
    std::optional<bool> lastTrusted() const override { return lastTrusted_; }
    bool legacyActive() const override;
    void legacyTick() override;

    menubar::StatusMenu& statusMenu() { return statusMenu_; }
    labels::WatchLoop& watchLoop() { return watchLoop_; }
    legacy::LegacyWatch& legacyWatch() { return legacyWatch_; }
    std::shared_ptr<platform::Timer> timer() const { return timer_; }

private:
    void observeNotifications();
    void observeSleepAndWake();
    void askForAccessibilityOncePerBuild();
    platform::FileResult writeStatusFile(bool trusted);

    platform::Host& host_;
    store::Store& store_;
    legacy::Legacy& legacy_;
    Diag& diag_;
    model::Desktops desktops_;
    std::optional<bool> lastTrusted_;
    // The trust state the status file last took; a write that failed (no store folder yet, on a
    // fresh install) is tried again at the next refresh.
    std::optional<bool> lastWrittenTrust_;
    menubar::StatusMenu statusMenu_;
    labels::WatchLoop watchLoop_;
    legacy::LegacyWatch legacyWatch_;
    std::shared_ptr<platform::Timer> timer_;
    // Last: timers, observers and deferred prompts reach the delegate only while it exists.
    platform::Lifetime lifetime_;
};

}  // namespace app
