#pragma once

#include <functional>
#include <memory>

#include "platform/drawing.h"
#include "platform/ui.h"
#include "platform/x11/gtk/dialogs.h"

namespace x11 {

// The status item as a tray item in the panel, dialogs with GTK (loaded when the first opens),
// and links and folders opened by the desktop's own programs through GIO and D-Bus, never a
// shell. Main thread only.
class X11UI : public platform::UI {
public:
    using Log = std::function<void(const std::string& line)>;

    X11UI(std::function<platform::Drawing&()> drawing, Log log);

    // The tray item (tray_item.h).
    std::unique_ptr<platform::StatusItem> makeStatusItem() override;
    std::shared_ptr<platform::Window> makeWindow(const platform::Rect& contentRect,
                                                 const platform::WindowSettings& settings) override;
    std::shared_ptr<platform::TextField> makeTextField() override;
    // The symbols are a Mac's, and this desktop has none of them.
    std::shared_ptr<platform::Image> systemSymbolImage(const std::string&,
                                                       const std::string&) override {
        return nullptr;
    }

    platform::AlertResponse runAlert(const platform::Alert& alert) override;
    int runModal(platform::Window& panel) override;
    void stopModal() override;
    void abortModal() override;

    // The program pops up no menu of its own here: the panel shows the tray item's.
    void popUpMenu(platform::Menu&, platform::Point) override {}
    void cancelMenuTracking() override {}

    void openURL(const std::string& url) override;
    // Through the desktop's file manager (org.freedesktop.FileManager1), which selects them.
    void revealInFileViewer(const std::vector<std::string>& paths) override;

private:
    std::unique_ptr<platform::Bitmap> rasterise(const platform::Image& image, int pixelSize);

    std::function<platform::Drawing&()> drawing_;
    Log log_;
    Dialogs dialogs_;
};

}  // namespace x11
