#include "app/watch_option.h"

#include <functional>
#include <memory>
#include <optional>

#include "app/watch_events.h"
#include "labels/mission_control_notifications.h"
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
        loop.onTerminationRequest(lifetime_.guard([this] { finish(); }));
        loop.onOutputClosed(lifetime_.guard([this] { finish(); }));
        namespace name = platform::notification;
        std::function<void()> check = lifetime_.guard([this] { this->check(); });
        host_.workspaceNotifications().addObserver(name::activeSpaceDidChange, check);
        host_.applicationNotifications().addObserver(name::screenParametersDidChange, check);
        auto& distributed = host_.distributedNotifications();
        distributed.addObserver(store::changedNotification, check);
        distributed.addObserver(labels::missionControlOpenedNotification,
                                lifetime_.guard([this] { heardMissionControl(true); }));
        distributed.addObserver(labels::missionControlClosedNotification,
                                lifetime_.guard([this] { heardMissionControl(false); }));
        distributed.whenListening(lifetime_.guard([this] { snapshot(); }));
    }

    bool finished() const { return finished_; }

private:
    model::Desktops read() const {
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
    std::optional<model::Desktops> last_;  // absent until the snapshot
    std::optional<bool> heardOpen_;
    std::optional<bool> reportedOpen_;
    bool finished_ = false;
    // Last: notifications may outlive the watcher; they reach it only while it exists.
    platform::Lifetime lifetime_;
};

}  // namespace

int watchDesktops(platform::Host& host, const store::Store& store, std::ostream& out) {
    Watcher watcher(host, store, out);
    watcher.start();
    if (!watcher.finished()) host.eventLoop().run();
    return 0;
}

}  // namespace app
