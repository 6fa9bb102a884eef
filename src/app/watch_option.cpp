#include "app/watch_option.h"

#include <functional>
#include <memory>
#include <optional>

#include "app/mission_control_notifications.h"
#include "app/watch_events.h"
#include "model/read_displays.h"

namespace app {

namespace {

class Watcher {
public:
    Watcher(platform::Host& host, const store::Store& store, std::ostream& out)
        : host_(host), store_(store), out_(out) {}
    Watcher(const Watcher&) = delete;
    Watcher& operator=(const Watcher&) = delete;

    // Observers first, the snapshot once they hear everything: a change made after the
    // snapshot was read is never missed.
    void start() {
        auto& loop = host_.eventLoop();
        loop.onTerminationRequest(whileAlive([](Watcher& w) { w.finish(); }));
        loop.onOutputClosed(whileAlive([](Watcher& w) { w.finish(); }));
        namespace name = platform::notification;
        auto check = whileAlive([](Watcher& w) { w.check(); });
        host_.workspaceNotifications().addObserver(name::activeSpaceDidChange, check);
        host_.applicationNotifications().addObserver(name::screenParametersDidChange, check);
        auto& distributed = host_.distributedNotifications();
        distributed.addObserver(store::changedNotification, check);
        distributed.addObserver(missionControlOpenedNotification,
                                whileAlive([](Watcher& w) { w.heardMissionControl(true); }));
        distributed.addObserver(missionControlClosedNotification,
                                whileAlive([](Watcher& w) { w.heardMissionControl(false); }));
        distributed.whenListening(whileAlive([](Watcher& w) { w.snapshot(); }));
    }

    bool finished() const { return finished_; }

private:
    // Notifications may outlive the watcher; they reach it only while it exists.
    std::function<void()> whileAlive(void (*action)(Watcher&)) const {
        return [weak = std::weak_ptr<Watcher>(lifeline_), action] {
            if (auto self = weak.lock()) action(*self);
        };
    }

    Desktops read() const {
        return {model::readDisplays(host_), store_.load(store_.url()),
                store_.load(store_.colourURL())};
    }

    void snapshot() {
        last_ = read();
        write(snapshotEvent(*last_));
        reportMissionControl();
    }

    void check() {
        if (!last_ || finished_) return;
        auto now = read();
        for (auto& line : changeEvents(*last_, now)) write(line);
        last_ = std::move(now);
    }

    void heardMissionControl(bool open) {
        heardOpen_ = open;
        // The snapshot comes first; what was heard before it follows it.
        if (last_) reportMissionControl();
    }

    void reportMissionControl() {
        if (!heardOpen_ || heardOpen_ == reportedOpen_) return;
        reportedOpen_ = heardOpen_;
        write(missionControlEvent(*heardOpen_));
    }

    // Each line goes out whole and at once: a script reacts to it while the watcher waits.
    void write(const OrderedJson& line) {
        if (finished_) return;
        out_ << jsonText(line) << '\n' << std::flush;
        if (!out_) finish();
    }

    void finish() {
        finished_ = true;
        host_.eventLoop().stop();
    }

    platform::Host& host_;
    const store::Store& store_;
    std::ostream& out_;
    std::optional<Desktops> last_;  // absent until the snapshot
    std::optional<bool> heardOpen_;
    std::optional<bool> reportedOpen_;
    bool finished_ = false;
    // Owns nothing; declared last, so weak references expire before any field is destroyed.
    std::shared_ptr<Watcher> lifeline_{this, [](Watcher*) {}};
};

}  // namespace

int watchDesktops(platform::Host& host, const store::Store& store, std::ostream& out) {
    Watcher watcher(host, store, out);
    watcher.start();
    if (!watcher.finished()) host.eventLoop().run();
    return 0;
}

}  // namespace app
