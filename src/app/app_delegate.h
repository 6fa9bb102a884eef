#pragma once

#include <cstdint>
#include <functional>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/diag.h"
#include "labels/bar_scan.h"
#include "labels/private_space.h"
#include "legacy/legacy.h"
#include "legacy/legacy_bar.h"
#include "menubar/menu_bar_logo.h"
#include "model/space.h"
#include "platform/host.h"
#include "platform/menu.h"
#include "platform/ui.h"
#include "store/store.h"

namespace labels {
class OverlayView;
}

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

// One overlay window per display with the view that draws its labels.
struct OverlayPair {
    std::shared_ptr<platform::Window> window;
    std::shared_ptr<labels::OverlayView> view;
};

// The running application's state and every action of the menu-bar application. Its methods
// are defined beside the logic they belong to: the refresh cycle here, the status title, menu,
// rename dialog and permission prompts in the menu-bar interface, the watch loops with the
// labels.
class AppDelegate {
public:
    explicit AppDelegate(AppContext context);
    // Timers, observers and the menu reach the delegate through weak references to this very
    // object, so it can neither be copied nor moved.
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;

    // Application delegate and refresh cycle.
    void applicationDidFinishLaunching();
    void refresh();
    void screensChanged();
    void screenSlept();
    void screenWoke();
    void schedule(double interval);
    // Records whether Mission Control shows and, when that changed, tells other processes.
    void setMissionControlOpen(bool open);
    std::optional<model::Space> currentSpace() const;
    double idleInterval() const;

    // Status item title and logos.
    void updateStatusTitle();
    bool showNameInMenuBar() const;

    // Desktop menu and its actions.
    void menuNeedsUpdate(platform::Menu& menu);
    void setColour(const platform::MenuItem& item);
    void toggleShowName();
    void toggleLogin();

    // Rename dialog.
    void renameFromMenu(const platform::MenuItem& item);

    // Accessibility permission prompts.
    void explainPermission();
    void askForAccessibility();

    // Mission Control watch loop, bar titles and overlay windows; their logic comes with the
    // labels.
    void tick();
    std::vector<std::string> slimLabels(const model::DisplayInfo& info);
    OverlayPair& overlayFor(const platform::Screen& screen, platform::DisplayID id);

    // The legacy path's watch over the Dock's accessibility tree and its labels.
    void legacyTick();
    void legacyDraw();

    // Fields, in declaration order.
    std::unique_ptr<platform::StatusItem> statusItem;
    std::map<platform::DisplayID, OverlayPair> overlays;
    std::shared_ptr<platform::Timer> timer;
    bool missionControlOpen = false;
    std::vector<model::DisplayInfo> displays;
    store::Map names;
    store::Map colours;
    std::vector<std::vector<std::string>> barTitles;
    // Wall clock; the distant past.
    double barTitlesRead = -std::numeric_limits<double>::infinity();
    std::optional<bool> lastTrusted;
    bool titlesFetchInFlight = false;
    bool calmSeen = false;
    std::map<platform::DisplayID, std::vector<platform::Rect>> lastItems;
    const bool trace;
    // Per display: one shared line would flip between two displays and print on every tick.
    std::map<platform::DisplayID, std::string> lastTrace;
    std::vector<std::int64_t> lastWindowNumbers;
    double watchUntil = 0;
    double lastFullScan = 0;
    bool lastScanSawBar = false;
    bool asleep = false;
    std::vector<legacy::LegacyBar> legacyBars;
    bool legacyStable = false;
    bool legacyFetchInFlight = false;
    double legacyLastFetch = 0;
    std::set<std::string> legacyDumped;
    double legacyOpenedAt = 0;
    double lastTrustCheck = 0;
    bool explainedAfterRename = false;
    // The trust state the status file last took; a write that failed (no store folder yet, on a
    // fresh install) is tried again at the next refresh.
    std::optional<bool> lastWrittenTrust;

private:
    // What the platform calls later holds only this, so a call arriving after the delegate has
    // gone finds nothing and does nothing.
    std::weak_ptr<AppDelegate> weakSelf() const { return lifeline_; }
    // A task that runs `action` on this delegate while it exists.
    std::function<void()> whileAlive(void (AppDelegate::*action)()) const;
    void observeNotifications();
    void observeSleepAndWake();
    void askForAccessibilityOncePerBuild();
    platform::FileResult writeStatusFile(bool trusted);
    // Steps of the watch loop (watch_loop.cpp).
    std::vector<labels::BarScan> candidatesOf(const labels::MissionControlScan& scan);
    void closeMissionControl();
    void labelBar(const labels::BarScan& candidate, const std::vector<platform::Screen>& screens,
                  std::set<platform::DisplayID>& shown);
    // Steps of the legacy watch and drawing (src/legacy).
    void legacyReadingDone(std::vector<legacy::LegacyBar> bars, std::optional<std::string> report,
                           const std::string& kind);
    std::optional<platform::DisplayID> legacyDrawBar(const legacy::LegacyBar& bar,
                                                     const std::vector<platform::Screen>& screens);

    platform::Host& host_;
    menubar::MenuBarLogo menuBarLogo_;
    store::Store& store_;
    legacy::Legacy& legacy_;
    Diag& diag_;
    std::ostream& traceOutput_;
    labels::PrivateSpace privateSpace_;
    // Owns nothing; declared last, so weak references expire before any field is destroyed.
    std::shared_ptr<AppDelegate> lifeline_{this, [](AppDelegate*) {}};
};

}  // namespace app
