// The legacy watch: Mission Control's opening and closing from the Dock's windows, and readings
// of the Dock's spaces bars off the main thread until two in a row agree.
#include "app/app_delegate.h"
#include "legacy/dock_tree.h"
#include "legacy/legacy_dump.h"
#include "legacy/legacy_watch.h"

namespace app {

namespace {

constexpr double openInterval = 0.05;
// Readings are spaced from the end of one to the start of the next, whatever the timer does.
constexpr double readingSpacing = 0.08;
// Before the bars settle, a report waits this long so it shows Mission Control, not its opening.
constexpr double reportDelay = 0.6;

std::string desktopCounts(const std::vector<model::DisplayInfo>& displays) {
    std::string counts = "[";
    for (std::size_t i = 0; i < displays.size(); ++i)
        counts += (i > 0 ? ", " : "") + std::to_string(displays[i].spaces.size());
    return counts + "]";
}

}  // namespace

void AppDelegate::legacyTick() {
    bool open = legacy::legacyMissionControlOpen(host_, legacy_);
    lastScanSawBar = open;
    if (open != missionControlOpen) {
        setMissionControlOpen(open);
        if (open) {
            schedule(openInterval);
            refresh();
        } else {
            // The idle timer, a refresh, and every overlay emptied and ordered out.
            closeMissionControl();
        }
        legacyBars.clear();
        legacyStable = false;
        legacyOpenedAt = host_.clock().systemUptime();
        diag_.log(
            std::string("mission control ") + (open ? "open" : "closed") +
            "; accessibility=" + (host_.accessibility().isProcessTrusted() ? "true" : "false") +
            " desktops=" + desktopCounts(displays));
    }
    if (!open || legacyFetchInFlight) return;
    double now = host_.clock().systemUptime();
    if (now - legacyLastFetch <= readingSpacing) return;
    legacyFetchInFlight = true;

    bool wantReport = diag_.on() && (legacyStable || now - legacyOpenedAt > reportDelay);
    // The reading may block on a slow Dock, so it runs off the main thread and touches only the
    // host and what it was given; its answer comes back to the main thread, and only while this
    // delegate still exists.
    platform::Host& host = host_;
    host.eventLoop().runInBackground(
        [&host, forced = legacy_.forced(), wantReport, dumped = legacyDumped, weak = weakSelf()] {
            auto bars = legacy::legacySpacesBars(host, forced);
            auto kind = legacy::barKind(bars);
            std::optional<std::string> report;
            if (wantReport && !dumped.contains(kind)) report = legacy::legacyDump(host, forced);
            host.eventLoop().postToMain(
                [weak, bars = std::move(bars), report = std::move(report), kind]() mutable {
                    if (auto self = weak.lock())
                        self->legacyReadingDone(std::move(bars), std::move(report), kind);
                });
        });
}

void AppDelegate::legacyReadingDone(std::vector<legacy::LegacyBar> bars,
                                    std::optional<std::string> report, const std::string& kind) {
    legacyStable = legacy::readingSettled(legacyBars, bars);
    legacyBars = std::move(bars);
    legacyLastFetch = host_.clock().systemUptime();
    legacyFetchInFlight = false;
    if (report) {
        legacyDumped.insert(kind);
        diag_.log("state " + kind + "\n" + *report);
    }
    legacyDraw();
}

}  // namespace app
