#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <thread>

#include "host/host_under_test.h"

namespace conformance {

// Runs the host's event loop until `done` holds or `seconds` have passed, and tells whether it
// holds. The real loop is what is under test here, so the suite waits on it, never on a sleep;
// the deadline is generous, so a slow machine only makes a run slower.
inline bool runUntil(platform::EventLoop& loop, const std::function<bool()>& done,
                     double seconds = 10) {
    if (done()) return true;
    platform::Lifetime owner;
    // A stop may take effect only at the loop's next turn, where either timer may fire again.
    bool stopping = false;
    auto stopOnce = [&] {
        if (stopping) return;
        stopping = true;
        loop.stop();
    };
    auto check = loop.scheduleRepeating(0.005, 0.001, owner, [&] {
        if (done()) stopOnce();
    });
    auto deadline = loop.scheduleOnce(seconds, owner, stopOnce);
    loop.run();
    check->invalidate();
    deadline->invalidate();
    return done();
}

// A test of one host, made afresh, on the thread that runs its event loop.
class HostTest : public ::testing::Test {
protected:
    platform::Host& host() { return made_->host(); }
    bool onMainThread() const { return std::this_thread::get_id() == mainThread_; }
    bool runUntil(const std::function<bool()>& done, double seconds = 10) {
        return conformance::runUntil(host().eventLoop(), done, seconds);
    }

private:
    std::unique_ptr<HostUnderTest> made_ = makeHostUnderTest();
    std::thread::id mainThread_ = std::this_thread::get_id();
};

}  // namespace conformance
