// The watcher ends by stopping the event loop, which may end only at its next turn.
#include "app/watch_option.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <streambuf>
#include <string>

#include "unit/app/delegate_rig.h"

namespace {

using delegate_rig::json;

// Takes `lines` whole lines, then fails every write, as an output whose reader has gone. It has
// no buffer, so every character comes through overflow.
class ClosingBuffer : public std::streambuf {
public:
    explicit ClosingBuffer(int lines) : left_(lines) {}
    const std::string& str() const { return taken_; }

protected:
    int_type overflow(int_type c) override {
        if (left_ == 0 || traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::eof();
        taken_ += traits_type::to_char_type(c);
        if (c == '\n') --left_;
        return c;
    }

private:
    int left_;
    std::string taken_;
};

class WatchOption : public delegate_rig::DelegateTest {};

TEST_F(WatchOption, AWatchThatFinishedWritesNothingMoreWhileItsLoopEnds) {
    auto host = sim::makeHost(options(delegate_rig::threeDesktops()));
    store::Store store(*host);
    ClosingBuffer buffer(1);
    std::ostream out(&buffer);

    platform::Lifetime test;
    auto& loop = host->eventLoop();
    // Two changes in one turn: the first finds the output gone and stops the loop, the second
    // arrives before the stop has taken effect.
    auto changes = loop.scheduleRepeating(0.02, 0, test, [&] {
        for (auto current : {"U2", "U3"}) {
            host->replaceWorld(delegate_rig::threeDesktops(27, current));
            host->checkWorld();
        }
    });
    auto safety = loop.scheduleOnce(3, test, [&] {
        ADD_FAILURE() << "the watch did not end";
        host->application().terminate();
    });

    EXPECT_EQ(app::watchDesktops(*host, store, out), 0);
    changes->invalidate();
    safety->invalidate();
    auto written = buffer.str();
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 1) << written;
    EXPECT_NE(written.find("snapshot"), std::string::npos) << written;
}

}  // namespace
