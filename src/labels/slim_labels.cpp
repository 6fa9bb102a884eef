#include "labels/slim_labels.h"

#include "labels/bar_titles.h"

namespace labels {

namespace {

// Wall-clock seconds between the end of one read of the bar's titles and the start of the next.
constexpr double titlesReadSpacing = 0.4;

}  // namespace

std::vector<std::string> BarTitlesCache::slimLabels(
    const model::DisplayInfo& info, const std::vector<model::DisplayInfo>& displays) {
    if (!titlesFetchInFlight_ &&
        host_.clock().wallClockNow() - barTitlesRead_ > titlesReadSpacing) {
        titlesFetchInFlight_ = true;
        // The read may block, so it runs off the main thread and touches only the host; its
        // answer comes back to the main thread, which alone writes the cache.
        platform::Host& host = host_;
        host.eventLoop().runInBackground(lifetime_, [this, &host] {
            return [this, titles = spacesBarTitles(host)]() mutable {
                // A failed read keeps the titles last seen.
                if (!titles.empty()) barTitles_ = std::move(titles);
                barTitlesRead_ = host_.clock().wallClockNow();
                titlesFetchInFlight_ = false;
            };
        });
    }
    // The read just started is not waited for: this tick works from what is cached.
    return labelsFromTitles(barTitles_, displays, info);
}

}  // namespace labels
