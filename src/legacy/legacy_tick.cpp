// The legacy watch: Mission Control's opening and closing from the Dock's windows, and readings
// of the Dock's spaces bars off the main thread until two in a row agree.
#include "legacy/dock_tree.h"
#include "legacy/legacy_dump.h"
#include "legacy/legacy_watch.h"
#include "legacy/legacy_watch_steps.h"

namespace legacy {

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

LegacyWatch::LegacyWatch(platform::Host& host, const Legacy& legacy, labels::DiagnosticLog& diag,
                         labels::WatchContext& context, labels::WatchLoop& loop)
    : host_(host), legacy_(legacy), diag_(diag), context_(context), loop_(loop) {}

void LegacyWatch::legacyTick() {
    bool open = legacyMissionControlOpen(host_, legacy_);
    loop_.setLastScanSawBar(open);
    if (open != loop_.missionControlOpen()) {
        loop_.setMissionControlOpen(open);
        if (open) {
            context_.schedule(openInterval);
            context_.refresh();
        } else {
            loop_.closeMissionControl();
        }
        legacyBars_.clear();
        legacyStable_ = false;
        legacyOpenedAt_ = host_.clock().systemUptime();
        diag_.log(
            std::string("mission control ") + (open ? "open" : "closed") +
            "; accessibility=" + (host_.accessibility().isProcessTrusted() ? "true" : "false") +
            " desktops=" + desktopCounts(context_.desktops().displays));
    }
    if (!open || legacyFetchInFlight_) return;
    double now = host_.clock().systemUptime();
    if (now - legacyLastFetch_ <= readingSpacing) return;
    legacyFetchInFlight_ = true;

    bool wantReport = diag_.on() && (legacyStable_ || now - legacyOpenedAt_ > reportDelay);
    // The reading may block on a slow Dock, so it runs off the main thread and touches only the
    // host and what it was given; its answer comes back to the main thread.
    platform::Host& host = host_;
    host.eventLoop().runInBackground(
        lifetime_, [this, &host, forced = legacy_.forced(), wantReport, dumped = legacyDumped_] {
            auto bars = legacySpacesBars(host, forced);
            auto kind = barKind(bars);
            std::optional<std::string> report;
            if (wantReport && !dumped.contains(kind)) report = legacyDump(host, forced);
            return [this, bars = std::move(bars), report = std::move(report), kind]() mutable {
                readingDone(std::move(bars), std::move(report), kind);
            };
        });
}

void LegacyWatch::readingDone(std::vector<LegacyBar> bars, std::optional<std::string> report,
                              const std::string& kind) {
    legacyStable_ = readingSettled(legacyBars_, bars);
    legacyBars_ = std::move(bars);
    legacyLastFetch_ = host_.clock().systemUptime();
    legacyFetchInFlight_ = false;
    if (report) {
        legacyDumped_.insert(kind);
        diag_.log("state " + kind + "\n" + *report);
    }
    legacyDraw();
}

}  // namespace legacy
