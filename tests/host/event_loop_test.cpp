// The event loop's promises, on the host's real loop and clock: timers, hand-offs to and from
// the background queue, owners that go, and the ways a run ends.
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <thread>
#include <vector>

#include "host/host_fixture.h"

namespace conformance {

namespace {

using HostEventLoop = HostTest;

// Checks what the loop runs, when and on which thread, through counters and flags that callbacks
// set by reference. Tests that wait for a result turn the loop through runUntil, which polls its
// condition from a repeating timer on that same loop; those about stop() start the run themselves,
// with a guard timer to end it. The Lifetime passed with a callback ties it to an owner, which
// therefore has to live through the wait. That something does not run is shown by a later marker
// timer: once the marker has fired, the unwanted callback has had its chance.
TEST_F(HostEventLoop, TimersFireOnTheMainThreadInTheOrderTheyFallDue) {
    auto& loop = host().eventLoop();
    platform::Lifetime owner;
    std::vector<int> fired;
    bool allOnMain = true;
    // Builds a callback that records its own number. `which` is copied because the returned lambda
    // outlives this call; the other captures refer to the test's locals.
    auto fire = [&](int which) {
        return [&, which] {
            fired.push_back(which);
            allOnMain = allOnMain && onMainThread();
        };
    };
    // Scheduled out of due order on purpose: a loop that fired in the order of scheduling would
    // give {3, 1, 2} rather than {1, 2, 3}.
    auto third = loop.scheduleOnce(0.09, owner, fire(3));
    auto first = loop.scheduleOnce(0.01, owner, fire(1));
    auto second = loop.scheduleOnce(0.05, owner, fire(2));
    ASSERT_TRUE(runUntil([&] { return fired.size() == 3; }));
    EXPECT_EQ(fired, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(allOnMain);
    EXPECT_FALSE(first->isValid()) << "a timer that fired once is spent";
}

TEST_F(HostEventLoop, RepeatingTimerKeepsItsSettingsAndFiresUntilInvalidated) {
    auto& loop = host().eventLoop();
    platform::Lifetime owner;
    int ticks = 0;
    // Declared before it is assigned because the callback captures it by reference to invalidate
    // the timer it runs from. The loop turns only in runUntil, by which time the pointer is set.
    std::shared_ptr<platform::Timer> repeating;
    repeating = loop.scheduleRepeating(0.01, 0.002, owner, [&] {
        if (++ticks == 3) repeating->invalidate();
    });
    EXPECT_TRUE(repeating->isValid());
    // Compared exactly, not nearly: the timer must give back the very doubles it was given.
    EXPECT_EQ(repeating->interval(), 0.01);
    EXPECT_EQ(repeating->tolerance(), 0.002);
    ASSERT_TRUE(runUntil([&] { return ticks == 3; }));
    EXPECT_FALSE(repeating->isValid());
    // Several intervals later it still has not fired again.
    bool later = false;
    // The marker waits 0.1, ten intervals of 0.01, so a timer still alive would have pushed ticks
    // past 3 by then.
    auto marker = loop.scheduleOnce(0.1, owner, [&] { later = true; });
    ASSERT_TRUE(runUntil([&] { return later; }));
    EXPECT_EQ(ticks, 3);
}

TEST_F(HostEventLoop, OneShotTimerFiresOnceAndNeverOnceInvalidated) {
    auto& loop = host().eventLoop();
    platform::Lifetime owner;
    int fired = 0, cancelled = 0;
    auto once = loop.scheduleOnce(0.01, owner, [&] { ++fired; });
    auto invalidated = loop.scheduleOnce(0.02, owner, [&] { ++cancelled; });
    // Invalidated before the loop has turned, so its due time of 0.02 passes well before the
    // marker at 0.15 without a call.
    invalidated->invalidate();
    EXPECT_FALSE(invalidated->isValid());
    bool later = false;
    auto marker = loop.scheduleOnce(0.15, owner, [&] { later = true; });
    ASSERT_TRUE(runUntil([&] { return later; }));
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(cancelled, 0);
}

TEST_F(HostEventLoop, BackgroundWorkRunsInOrderOffTheMainThreadAndHandsBackOnIt) {
    auto& loop = host().eventLoop();
    platform::Lifetime owner;
    constexpr int count = 8;
    std::mutex mutex;
    std::vector<int> worked;
    // Counts the tasks that are inside their body at this moment. It is atomic because overlapping
    // tasks, the case looked for, would change it from several threads.
    std::atomic<int> running{0};
    std::atomic<bool> overlapped{false}, workOnMain{false};
    std::vector<int> handedBack;
    bool handedBackOffMain = false;
    for (int i = 0; i < count; ++i) {
        loop.runInBackground(owner, [&, i]() -> platform::EventLoop::Task {
            // fetch_add returns the value before the addition: 0 for a task that is alone, 1 for
            // one that enters while another has not yet reached fetch_sub.
            if (running.fetch_add(1) != 0) overlapped = true;
            if (onMainThread()) workOnMain = true;
            {
                std::lock_guard lock(mutex);
                worked.push_back(i);
            }
            running.fetch_sub(1);
            // This returned task is the hand-back. It copies `i` because it runs after the work
            // lambda has returned and the for loop has moved on. handedBack needs no lock as long
            // as hand-backs run on the main thread, where the test reads it.
            return [&, i] {
                handedBack.push_back(i);
                handedBackOffMain = handedBackOffMain || !onMainThread();
            };
        });
    }
    ASSERT_TRUE(runUntil([&] { return handedBack.size() == count; }));
    std::vector<int> inOrder{0, 1, 2, 3, 4, 5, 6, 7};
    // Pairs with the lock each task takes to append, since worked is filled off the main thread
    // and read here.
    std::lock_guard lock(mutex);
    EXPECT_EQ(worked, inOrder);
    EXPECT_EQ(handedBack, inOrder);
    EXPECT_FALSE(overlapped) << "background tasks run one at a time";
    EXPECT_FALSE(workOnMain);
    EXPECT_FALSE(handedBackOffMain);
}

TEST_F(HostEventLoop, NothingTiedToAnOwnerThatHasGoneRuns) {
    auto& loop = host().eventLoop();
    platform::Lifetime stays;
    // Held by pointer so that the test can end this owner midway, while `stays` lives on to carry
    // the marker and the second hand-back.
    auto goes = std::make_unique<platform::Lifetime>();
    int timerRuns = 0, handBacks = 0;
    std::atomic<bool> worked{false};
    auto once = loop.scheduleOnce(0.01, *goes, [&] { ++timerRuns; });
    auto repeating = loop.scheduleRepeating(0.01, 0, *goes, [&] { ++timerRuns; });
    loop.runInBackground(*goes, [&]() -> platform::EventLoop::Task {
        worked = true;
        return [&] { ++handBacks; };
    });
    // The loop has not turned since the timers were scheduled, so no timer or hand-back has run
    // yet. The background work may already have begun, hence the atomic flag.
    goes.reset();
    // Hand-backs arrive in order, so once this one is back the other had its turn too.
    bool after = false;
    loop.runInBackground(stays,
                         [&]() -> platform::EventLoop::Task { return [&] { after = true; }; });
    bool later = false;
    auto marker = loop.scheduleOnce(0.1, stays, [&] { later = true; });
    ASSERT_TRUE(runUntil([&] { return after && later; }));
    repeating->invalidate();
    EXPECT_TRUE(worked) << "the work itself is not tied to its owner";
    EXPECT_EQ(handBacks, 0);
    EXPECT_EQ(timerRuns, 0);
}

// A host that goes takes its timers and the hand-backs not yet run with it, though their owner
// lives on and another host's loop turns the same main thread.
TEST_F(HostEventLoop, NothingAHostLeavesBehindRunsAfterIt) {
    platform::Lifetime owner;
    int timerRuns = 0, handBacks = 0;
    std::atomic<bool> worked{false};
    {
        auto leaving = makeHostUnderTest();
        auto& loop = leaving->host().eventLoop();
        auto once = loop.scheduleOnce(0.01, owner, [&] { ++timerRuns; });
        auto repeating = loop.scheduleRepeating(0.01, 0, owner, [&] { ++timerRuns; });
        loop.runInBackground(owner, [&]() -> platform::EventLoop::Task {
            worked = true;
            return [&] { ++handBacks; };
        });
        // Not by turning a loop, which would run the hand-back.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!worked && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    }
    // Without this the hand-back count would prove nothing: work that never ran leaves no
    // hand-back to drop.
    ASSERT_TRUE(worked);
    bool later = false;
    // Turns the fixture's own loop on the same thread for 0.1, ten times the delay of the timers
    // left behind, so any that survived their host would show.
    auto marker = host().eventLoop().scheduleOnce(0.1, owner, [&] { later = true; });
    ASSERT_TRUE(runUntil([&] { return later; }));
    EXPECT_EQ(timerRuns, 0);
    EXPECT_EQ(handBacks, 0);
}

// Ends a run that a test expects to end by itself, should it not, so a failure never hangs.
std::shared_ptr<platform::Timer> failAfter(platform::EventLoop& loop,
                                           const platform::Lifetime& owner, const char* what) {
    // `what` is kept as a pointer until the timer fires, so the text has to live that long;
    // callers pass string literals. The timer is tied to the caller's owner and goes with it.
    return loop.scheduleOnce(10, owner, [&loop, what] {
        ADD_FAILURE() << what;
        loop.stop();
    });
}

TEST_F(HostEventLoop, StopFromATimerEndsTheRun) {
    auto& loop = host().eventLoop();
    platform::Lifetime owner;
    auto guard = failAfter(loop, owner, "the run did not end");
    bool stopped = false;
    auto stop = loop.scheduleOnce(0.01, owner, [&] {
        stopped = true;
        loop.stop();
    });
    // Run directly, because runUntil stops the loop itself and would hide a stop that had no
    // effect.
    loop.run();
    EXPECT_TRUE(stopped);
}

TEST_F(HostEventLoop, StopWhileNoRunIsGoingLeavesTheNextRunAlone) {
    auto& loop = host().eventLoop();
    platform::Lifetime owner;
    // Were this stop remembered, the run below would return at once, before the timer at 0.05, and
    // `reached` would still be false.
    loop.stop();
    auto guard = failAfter(loop, owner, "the run did not end");
    bool reached = false;
    auto stop = loop.scheduleOnce(0.05, owner, [&] {
        reached = true;
        loop.stop();
    });
    loop.run();
    EXPECT_TRUE(reached) << "the run ended before its own stop";
}

// The launch handler runs once the loop has started, before it has handled anything: a stop
// there ends the run like any other.
TEST_F(HostEventLoop, StopFromTheLaunchHandlerEndsTheApplicationsRun) {
    auto& loop = host().eventLoop();
    platform::Lifetime owner;
    auto guard = failAfter(loop, owner, "a stop from the launch handler was lost");
    bool launched = false;
    host().application().create();
    host().application().run([&] {
        launched = true;
        loop.stop();
    });
    EXPECT_TRUE(launched);
    // A one-shot timer is spent once it has fired, so a guard that is still valid shows that the
    // handler's stop ended the run.
    EXPECT_TRUE(guard->isValid()) << "the run ended only at the deadline";
}

TEST_F(HostEventLoop, TerminationRequestRunsOnTheMainThreadInsteadOfEndingTheProcess) {
    auto& loop = host().eventLoop();
    platform::Lifetime owner;
    bool requested = false, onMain = false;
    loop.onTerminationRequest([&] {
        requested = true;
        onMain = onMainThread();
    });
    // Sent from a timer, so the signal arrives while the loop runs and after the handler is in
    // place. By default SIGTERM ends the process, and the test with it.
    auto send = loop.scheduleOnce(0.01, owner, [] { ::kill(::getpid(), SIGTERM); });
    ASSERT_TRUE(runUntil([&] { return requested; }));
    EXPECT_TRUE(onMain);
}

// Standard output goes to a pipe of the test's for the while, whose reader then goes.
class PipedStandardOutput {
public:
    // Both streams are flushed first, so text buffered earlier reaches the real output and not the
    // pipe. If pipe() fails, standard output stays as it was and reader_ stays -1.
    PipedStandardOutput() {
        std::cout.flush();
        std::fflush(stdout);
        saved_ = ::dup(STDOUT_FILENO);
        int ends[2];
        if (::pipe(ends) != 0) return;
        ::dup2(ends[1], STDOUT_FILENO);
        ::close(ends[1]);
        reader_ = ends[0];
    }
    // Closes the reader if it is still open, then puts the saved descriptor back as standard
    // output.
    ~PipedStandardOutput() {
        closeReader();
        ::dup2(saved_, STDOUT_FILENO);
        ::close(saved_);
    }
    // A copy would hold the same descriptors and close them a second time.
    PipedStandardOutput(const PipedStandardOutput&) = delete;
    PipedStandardOutput& operator=(const PipedStandardOutput&) = delete;

    void closeReader() {
        if (reader_ >= 0) ::close(reader_);
        // Marks the reader as closed, so the destructor's call after an explicit one does nothing.
        // The old number may by then belong to another file.
        reader_ = -1;
    }

private:
    int saved_ = -1;
    int reader_ = -1;
};

TEST_F(HostEventLoop, OutputClosedRunsOnceTheReaderHasGoneAndWritesFailFromThenOn) {
    auto& loop = host().eventLoop();
    int heard = 0;
    bool onMain = false, closed = false;
    ssize_t written = 0;
    int error = 0;
    {
        PipedStandardOutput output;
        // Registered while the reader is still open, so that its going is what the callback hears.
        loop.onOutputClosed([&] {
            ++heard;
            onMain = onMainThread();
        });
        output.closeReader();
        closed = runUntil([&] { return heard > 0; });
        // Without a reader a write fails rather than ending the process.
        errno = 0;
        written = ::write(STDOUT_FILENO, "x", 1);
        // Taken right after the write, since later calls may change errno.
        error = errno;
        // A few turns more, in which it must not be heard again.
        platform::Lifetime owner;
        bool later = false;
        auto marker = loop.scheduleOnce(0.05, owner, [&] { later = true; });
        runUntil([&] { return later; });
    }
    // The checks wait until the block has ended and standard output is restored: a failure message
    // printed inside it would go to the broken pipe and be lost.
    EXPECT_TRUE(closed);
    EXPECT_TRUE(onMain);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(written, -1);
    EXPECT_EQ(error, EPIPE);
}

}  // namespace

}  // namespace conformance
