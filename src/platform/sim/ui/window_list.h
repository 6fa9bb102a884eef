#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/sim/recorder.h"
#include "platform/sim/window_server.h"
#include "platform/sim/world_source.h"
#include "platform/ui.h"

namespace sim {

class SimWindow;

// The program's own windows. Whenever one changes, the state's "windows" lists all of them, in
// the order they were made, and the window server lists the visible ones, front to back, in
// its on-screen window list. Main thread only.
class WindowList : public std::enable_shared_from_this<WindowList> {
public:
    WindowList(Recorder& recorder, SimWindowServer& windowServer, WorldSource& world);
    ~WindowList();

    std::shared_ptr<platform::Window> make(const platform::Rect& contentRect,
                                           const platform::WindowSettings& settings);

    // A window changed what it shows (or was moved into the private space).
    void changed();
    // The window was ordered in front of the program's other windows.
    void orderedFront(SimWindow& window);
    // The window is gone.
    void forget(SimWindow& window);
    // The frame moved to the middle of the first screen; unchanged when there is no screen.
    platform::Rect centred(platform::Rect frame);

private:
    std::int64_t nextWindowNumber();

    Recorder& recorder_;
    SimWindowServer& windowServer_;
    WorldSource& world_;
    std::vector<SimWindow*> windows_;  // in the order they were made
    std::vector<SimWindow*> frontToBack_;
    std::int64_t lastNumber_ = 0;
};

}  // namespace sim
