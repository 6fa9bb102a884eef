// A stop reaches the run it was meant for, at the loop's next turn, as the seam's event loop
// promises: none when no run, once per run, and never a run that started after it.
#include "platform/mac/rules/loop_runs.h"

#include <gtest/gtest.h>

namespace {

using mac::LoopRuns;

TEST(LoopRuns, AStopWithoutARunDoesNothing) {
    LoopRuns runs;
    EXPECT_EQ(runs.stop(), std::nullopt);
    auto run = runs.begin();
    runs.end(run);
    EXPECT_EQ(runs.stop(), std::nullopt);
}

TEST(LoopRuns, AStopIsForTheInnermostRunAndASecondOneChangesNothing) {
    LoopRuns runs;
    auto run = runs.begin();
    EXPECT_EQ(runs.stop(), run);
    EXPECT_EQ(runs.stop(), std::nullopt);
    EXPECT_TRUE(runs.isInnermost(run));
    EXPECT_EQ(runs.end(run), std::nullopt);
    EXPECT_FALSE(runs.isInnermost(run));
}

TEST(LoopRuns, AStopDueForARunThatEndedLeavesTheNextRunAlone) {
    LoopRuns runs;
    auto first = runs.begin();
    EXPECT_EQ(runs.stop(), first);
    runs.end(first);
    auto next = runs.begin();
    EXPECT_FALSE(runs.isInnermost(first));
    EXPECT_EQ(runs.stop(), next);
}

TEST(LoopRuns, ARunStartedBeforeTheStopTookEffectEndsFirstThenTheStopIsDueAgain) {
    LoopRuns runs;
    auto outer = runs.begin();
    EXPECT_EQ(runs.stop(), outer);
    auto inner = runs.begin();
    EXPECT_FALSE(runs.isInnermost(outer));
    EXPECT_EQ(runs.end(inner), outer);
    EXPECT_TRUE(runs.isInnermost(outer));
}

TEST(LoopRuns, ARunInsideOneNobodyStoppedLeavesNothingDue) {
    LoopRuns runs;
    auto outer = runs.begin();
    auto inner = runs.begin();
    EXPECT_EQ(runs.stop(), inner);
    EXPECT_EQ(runs.end(inner), std::nullopt);
    EXPECT_TRUE(runs.isInnermost(outer));
}

}  // namespace
