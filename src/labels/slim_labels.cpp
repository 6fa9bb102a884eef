#include <algorithm>

#include "app/app_delegate.h"
#include "labels/bar_titles.h"

namespace app {

namespace {

// Wall-clock seconds between the end of one read of the bar's titles and the start of the next.
constexpr double titlesReadSpacing = 0.4;

}  // namespace

std::vector<std::string> AppDelegate::slimLabels(const model::DisplayInfo& info) {
    if (!titlesFetchInFlight && host_.clock().wallClockNow() - barTitlesRead > titlesReadSpacing) {
        titlesFetchInFlight = true;
        // The read may block, so it runs off the main thread and touches only the host; its
        // answer comes back to the main thread, which alone writes the cache, and only while
        // this delegate still exists.
        platform::Host& host = host_;
        host.eventLoop().runInBackground([&host, weak = weakSelf()] {
            host.eventLoop().postToMain([weak, titles = labels::spacesBarTitles(host)]() mutable {
                auto self = weak.lock();
                if (!self) return;
                // A failed read keeps the titles last seen.
                if (!titles.empty()) self->barTitles = std::move(titles);
                self->barTitlesRead = self->host_.clock().wallClockNow();
                self->titlesFetchInFlight = false;
            });
        });
    }

    // The read just started is not waited for: this tick works from what is cached.
    auto count = info.spaces.size();
    auto self = std::ranges::find(displays, info.identifier, &model::DisplayInfo::identifier);
    auto rank = std::count_if(displays.begin(), self, [&](const model::DisplayInfo& display) {
        return display.spaces.size() == count;
    });
    if (auto titles = labels::cachedTitlesFor(barTitles, count, static_cast<std::size_t>(rank)))
        return *titles;
    const bool onlyDesktops =
        !info.spaces.empty() &&
        std::all_of(info.spaces.begin(), info.spaces.end(), [](auto& s) { return s.isDesktop; });
    if (!onlyDesktops) return {};
    std::vector<std::string> defaultTitles;
    defaultTitles.reserve(info.spaces.size());
    for (const auto& space : info.spaces) defaultTitles.push_back(space.title);
    return defaultTitles;
}

}  // namespace app
