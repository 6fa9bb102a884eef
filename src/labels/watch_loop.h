#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "labels/bar_scan.h"
#include "labels/diagnostic_log.h"
#include "labels/overlays.h"
#include "labels/slim_labels.h"
#include "labels/watch_context.h"
#include "platform/host.h"

namespace labels {

// The timer's interval while Mission Control is closed: 1/v seconds for "idleChecksPerSecond"
// v from 2 to 30, else 0.1 s.
double idleInterval(platform::UserDefaults& defaults);

// The Mission Control watch loop: at every tick of the application's timer it decides, from the
// window list, whether Mission Control is open, and keeps one overlay of labels over every
// visible spaces bar. It holds what the loop remembers between ticks; the legacy watch and the
// sleep and screen handlers share its open state and its overlays. Main thread only.
class WatchLoop {
public:
    // `trace`: print a line per labelled bar to `traceOutput` whenever it changes.
    WatchLoop(platform::Host& host, WatchContext& context, DiagnosticLog& diag, bool trace,
              std::ostream& traceOutput);

    void tick();

    bool missionControlOpen() const { return missionControlOpen_; }
    // Records whether Mission Control shows and, when that changed, tells other processes.
    void setMissionControlOpen(bool open);
    // The idle timer, a refresh, and every overlay emptied and ordered out.
    void closeMissionControl();
    // Whether the last scan (or the legacy watch's open test) saw a bar: while it did, every
    // tick scans.
    bool lastScanSawBar() const { return lastScanSawBar_; }
    void setLastScanSawBar(bool saw) { lastScanSawBar_ = saw; }

    // The displays went to sleep: Mission Control counts as closed and every overlay goes.
    void screensSlept();
    // True when the displays were asleep, which they no longer are.
    bool screensWoke();
    bool asleep() const { return asleep_; }

    Overlays& overlays() { return overlays_; }
    const Overlays& overlays() const { return overlays_; }
    BarTitlesCache& barTitles() { return barTitles_; }
    bool calmSeen() const { return calmSeen_; }
    bool trace() const { return trace_; }
    double lastFullScan() const { return lastFullScan_; }

private:
    std::vector<BarScan> candidatesOf(const MissionControlScan& scan);
    void labelBar(const BarScan& candidate, const std::vector<platform::Screen>& screens,
                  std::set<platform::DisplayID>& shown);
    void traceBar(const BarScan& candidate, platform::DisplayID id);

    platform::Host& host_;
    WatchContext& context_;
    const bool trace_;
    std::ostream& traceOutput_;
    Overlays overlays_;
    BarTitlesCache barTitles_;

    bool missionControlOpen_ = false;
    bool asleep_ = false;
    double lastTrustCheck_ = 0;
    std::vector<std::int64_t> lastWindowNumbers_;
    double watchUntil_ = 0;
    double lastFullScan_ = 0;
    bool lastScanSawBar_ = false;
    bool calmSeen_ = false;
    std::map<platform::DisplayID, std::vector<platform::Rect>> lastItems_;
    // Per display: one shared line would flip between two displays and print on every tick.
    std::map<platform::DisplayID, std::string> lastTrace_;
};

}  // namespace labels
