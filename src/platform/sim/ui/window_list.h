#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/drawing.h"
#include "platform/sim/recorder.h"
#include "platform/sim/ui/window_pictures.h"
#include "platform/sim/window_server.h"
#include "platform/sim/world_source.h"
#include "platform/ui.h"

namespace sim {

class SimWindow;

// The program's own windows. Whenever one changes, the state's "windows" lists all of them, in
// the order they were made, and the window server lists the visible ones, front to back, in
// its on-screen window list; a window whose content changed is drawn (see WindowPictures).
// Main thread only.
class WindowList : public std::enable_shared_from_this<WindowList> {
public:
    // `drawing` loads the drawing module when first called.
    WindowList(Recorder& recorder, SimWindowServer& windowServer, WorldSource& world,
               std::function<platform::Drawing&()> drawing);
    ~WindowList();

    std::shared_ptr<platform::Window> make(const platform::Rect& contentRect,
                                           const platform::WindowSettings& settings);

    // A window changed (or was moved into the private space).
    void changed();
    // Draws the window's picture: what it shows changed (its content view, its size, or a view
    // needing display) while it is on screen, or it came on screen since.
    void paint(SimWindow& window);
    // An event about a window for the event log.
    void recordEvent(const std::string& name, nlohmann::json fields);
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
    WindowPictures pictures_;
    std::vector<SimWindow*> windows_;  // in the order they were made
    std::vector<SimWindow*> frontToBack_;
    std::int64_t lastNumber_ = 0;
};

}  // namespace sim
