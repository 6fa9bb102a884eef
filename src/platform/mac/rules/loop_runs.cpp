/*
 * Keeps a stack of numbered runs, so that a stop meant for an outer run survives until the inner
 * ones end.
 */
#include "platform/mac/rules/loop_runs.h"

#include <algorithm>

namespace mac {

LoopRuns::Run LoopRuns::begin() {
    // Numbers start at 1 and are not reused, so a late stop cannot match a newer run.
    runs_.push_back({++next_, false});
    return next_;
}

std::optional<LoopRuns::Run> LoopRuns::end(Run run) {
    std::erase_if(runs_, [run](const Running& running) { return running.run == run; });
    // With run 1 stopping and run 2 inside it, end(2) gives 1.
    if (runs_.empty() || !runs_.back().stopping) return std::nullopt;
    return runs_.back().run;
}

std::optional<LoopRuns::Run> LoopRuns::stop() {
    if (runs_.empty() || runs_.back().stopping) return std::nullopt;
    runs_.back().stopping = true;
    return runs_.back().run;
}

bool LoopRuns::isInnermost(Run run) const {
    return !runs_.empty() && runs_.back().run == run;
}

}  // namespace mac
