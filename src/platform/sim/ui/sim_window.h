#pragma once

#include <memory>
#include <nlohmann/json.hpp>

#include "platform/sim/window_server.h"
#include "platform/ui.h"

namespace sim {

class WindowList;

// One of the program's windows. What it shows is its entry in the state file, which every
// change rewrites, and, with an output folder, a picture drawn whenever its content changes;
// every call that would change it is a `windowCall` event, whether it changes anything or not.
// Its content view keeps the window's size as the window is resized. Animations finish at once.
// A deferred window answers no window number until it is first shown, as on the platform.
class SimWindow : public platform::Window,
                  public platform::ViewDisplay,
                  public std::enable_shared_from_this<SimWindow> {
public:
    // The list may go before the window (the host ends before the program's last objects).
    SimWindow(std::int64_t number, platform::Rect frame, const platform::WindowSettings& settings,
              std::weak_ptr<WindowList> list);
    ~SimWindow() override;

    std::int64_t windowNumber() const override {
        return settings_.deferred && !shown_ ? 0 : number_;
    }
    std::int32_t level() const override { return settings_.level; }
    platform::Rect frame() const override { return frame_; }
    void setFrame(const platform::Rect& frame, bool display) override;
    bool isVisible() const override { return visible_; }
    void orderFrontRegardless() override;
    void orderOut() override;
    double alpha() const override { return alpha_; }
    void setAlpha(double alpha) override;
    void animateAlpha(double to, double duration) override;
    std::uint64_t collectionBehavior() const override { return settings_.collectionBehavior; }
    void setCollectionBehavior(std::uint64_t behaviour) override;
    void setContentView(std::shared_ptr<platform::View> view) override;
    std::shared_ptr<platform::View> contentView() const override { return contentView_; }
    void center() override;
    void setInitialFirstResponder(std::shared_ptr<platform::View> view) override;
    // A view of the window changed what it shows.
    void viewNeedsDisplay(platform::View& view) override;

    // The window's entry in the state's "windows": its own keys, then what its views describe
    // of themselves (platform::DescribedContent). Walking the views also shows each in this
    // window, so it reports when it needs display, which is when what it describes changes.
    nlohmann::json stateEntry(bool isPrivate);
    // The window as the window server lists it.
    OwnWindow listEntry() const;

private:
    // A call that changes the window, for the event log: on the platform each one reaches the
    // window server.
    void recordCall(const char* call);
    void changed();
    // What the window shows changed: drawn again when on screen, then the state rewritten.
    void contentChanged();
    void paintPicture();

    std::int64_t number_;
    platform::Rect frame_;
    platform::WindowSettings settings_;
    std::weak_ptr<WindowList> list_;
    bool visible_ = false;
    bool shown_ = false;  // ordered in at least once
    // Content changed while off screen: nobody could see it, so it is drawn on ordering in.
    bool pictureStale_ = false;
    double alpha_ = 1;
    std::shared_ptr<platform::View> contentView_;
    std::shared_ptr<platform::View> initialFirstResponder_;
};

}  // namespace sim
