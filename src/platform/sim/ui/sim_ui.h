#pragma once

#include <functional>
#include <memory>

#include "platform/drawing.h"
#include "platform/linux/event_loop.h"
#include "platform/sim/recorder.h"
#include "platform/sim/ui/nested_loops.h"
#include "platform/sim/ui/scripted_answers.h"
#include "platform/sim/ui/status_item.h"
#include "platform/sim/ui/window_list.h"
#include "platform/sim/window_server.h"
#include "platform/sim/world_source.h"
#include "platform/ui.h"

namespace sim {

// The program's interface, headless: what it shows goes to the state file and the event log,
// the world's scripted answers stand in for the user, and modal panels and tracking menus run
// as nested loops of the event loop until answered or ended by the program.
class SimUI : public platform::UI {
public:
    // `drawing` loads the drawing module; it is called only to draw pictures of windows.
    SimUI(WorldSource& world, Recorder& recorder, linuxhost::GlibEventLoop& loop,
          SimWindowServer& windowServer, std::function<platform::Drawing&()> drawing);

    std::unique_ptr<platform::StatusItem> makeStatusItem() override;
    std::shared_ptr<platform::Window> makeWindow(const platform::Rect& contentRect,
                                                 const platform::WindowSettings& settings) override;
    // Its text is what the program sets and what a scripted answer types (through its
    // accessibility value, as assistive technology would).
    std::shared_ptr<platform::TextField> makeTextField() override;
    std::shared_ptr<platform::Image> systemSymbolImage(
        const std::string& name, const std::string& accessibilityDescription) override;

    platform::AlertResponse runAlert(const platform::Alert& alert) override;  // alert.cpp
    int runModal(platform::Window& panel) override;                           // modal_panel.cpp
    void stopModal() override;
    void abortModal() override;

    void popUpMenu(platform::Menu& menu, platform::Point screenPoint) override;  // pop_up_menu.cpp
    void cancelMenuTracking() override;

    void openURL(const std::string& url) override;
    void revealInFileViewer(const std::vector<std::string>& paths) override;

private:
    Recorder& recorder_;
    ScriptedAnswers answers_;
    NestedLoops modals_;
    NestedLoops menus_;
    std::shared_ptr<StatusBar> statusBar_;
    std::shared_ptr<WindowList> windows_;
};

}  // namespace sim
