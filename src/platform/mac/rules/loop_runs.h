#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace mac {

// The runs of the main event loop, innermost last, and the stops due for them. AppKit forgets a
// stop that comes while -[NSApplication run] is still finishing the launch, before its loop
// turns, so a stop takes effect at the loop's next turn instead; by then its run may have ended,
// or a run started inside it, which ends first. Main thread only.
class LoopRuns {
public:
    using Run = std::uint64_t;

    Run begin();
    // Ends `run`, the innermost. Gives the run around it when a stop came for that one while
    // `run` ran: it is due again.
    std::optional<Run> end(Run run);
    // A stop for the innermost run: gives that run, unless none runs or a stop for it is due
    // already.
    std::optional<Run> stop();
    // Whether a stop due for `run` ends it now: it is the innermost run.
    bool isInnermost(Run run) const;

private:
    struct Running {
        Run run;
        bool stopping;
    };
    std::vector<Running> runs_;
    Run next_ = 0;
};

}  // namespace mac
