#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "labels/diagnostic_log.h"
#include "labels/watch_context.h"
#include "labels/watch_loop.h"
#include "legacy/legacy.h"
#include "legacy/legacy_bar.h"
#include "platform/host.h"

namespace legacy {

// The legacy watch: Mission Control's opening and closing from the Dock's windows, readings of
// the Dock's spaces bars off the main thread until two in a row agree, and the labels drawn
// from them. It shares the watch loop's open state and overlays. Main thread only.
class LegacyWatch {
public:
    LegacyWatch(platform::Host& host, const Legacy& legacy, labels::DiagnosticLog& diag,
                labels::WatchContext& context, labels::WatchLoop& loop);

    // The watch loop's step on the legacy path.
    void legacyTick();
    // The labels of the settled bars, each in its display's overlay.
    void legacyDraw();

    // A reading has come back to the main thread: it settles (or not) against the last one, a
    // report taken with it goes to the log, and the labels are drawn from it.
    void readingDone(std::vector<LegacyBar> bars, std::optional<std::string> report,
                     const std::string& kind);

    const std::vector<LegacyBar>& legacyBars() const { return legacyBars_; }
    bool legacyStable() const { return legacyStable_; }
    bool legacyFetchInFlight() const { return legacyFetchInFlight_; }
    double legacyLastFetch() const { return legacyLastFetch_; }

private:
    // The bar's display, when it is drawn.
    std::optional<platform::DisplayID> legacyDrawBar(const LegacyBar& bar,
                                                     const std::vector<platform::Screen>& screens);

    platform::Host& host_;
    const Legacy& legacy_;
    labels::DiagnosticLog& diag_;
    labels::WatchContext& context_;
    labels::WatchLoop& loop_;

    std::vector<LegacyBar> legacyBars_;
    bool legacyStable_ = false;
    bool legacyFetchInFlight_ = false;
    double legacyLastFetch_ = 0;
    std::set<std::string> legacyDumped_;
    double legacyOpenedAt_ = 0;
    // Last: a reading that comes back after the watch has gone finds nothing to write.
    platform::Lifetime lifetime_;
};

}  // namespace legacy
