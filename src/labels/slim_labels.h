#pragma once

#include <limits>
#include <string>
#include <vector>

#include "model/space.h"
#include "platform/host.h"

namespace labels {

// The collapsed bar's own texts, read in the background at most once every 0.4 s and cached,
// so the 60-Hz watch loop always answers at once from the last read.
class BarTitlesCache {
public:
    explicit BarTitlesCache(platform::Host& host) : host_(host) {}

    // The labels of the display `info` from the cache as it is (`labelsFromTitles`); starts a
    // read when none runs and the last one finished more than 0.4 s ago.
    std::vector<std::string> slimLabels(const model::DisplayInfo& info,
                                        const std::vector<model::DisplayInfo>& displays);

    const std::vector<std::vector<std::string>>& barTitles() const { return barTitles_; }
    // Wall-clock time the last read finished; the distant past before the first.
    double barTitlesRead() const { return barTitlesRead_; }
    bool titlesFetchInFlight() const { return titlesFetchInFlight_; }

private:
    platform::Host& host_;
    std::vector<std::vector<std::string>> barTitles_;
    double barTitlesRead_ = -std::numeric_limits<double>::infinity();
    bool titlesFetchInFlight_ = false;
    // Last: a read that comes back after the cache has gone finds nothing to write.
    platform::Lifetime lifetime_;
};

}  // namespace labels
