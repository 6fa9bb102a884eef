#pragma once

#include <memory>

#include "platform/sim/recorder.h"
#include "platform/ui.h"

namespace sim {

// The system status bar: it shows the program's status item as the state's "statusItem"
// ({"title", "image", "menu"}), rewritten on every change. The program has one item; were it
// to make several, the last one changed would show.
class StatusBar : public std::enable_shared_from_this<StatusBar> {
public:
    explicit StatusBar(Recorder& recorder) : recorder_(recorder) {}

    std::unique_ptr<platform::StatusItem> makeItem();

    void show(const nlohmann::json& item) { recorder_.setState("statusItem", item); }
    // The item was released: it leaves the bar.
    void remove() { recorder_.setState("statusItem", nullptr); }

private:
    Recorder& recorder_;
};

}  // namespace sim
