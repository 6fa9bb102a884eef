/*
 * Records requests such as opening a URL in place of carrying them out, and leaves windows and
 * status items to their own lists. Modal sessions and menu tracking use two separate NestedLoops,
 * so cancelling a menu does not end an open panel. The stop, abort and cancel methods only mark
 * the innermost loop as ended; the run() that opened it then returns the code.
 */
#include "platform/sim/ui/sim_ui.h"

#include "platform/sim/ui/system_symbols.h"

namespace sim {

namespace {

// The plain text and the accessibility value share one string, so a name typed by a scripted
// answer is what text() returns.
class SimTextField : public platform::TextField {
public:
    std::string text() const override { return text_; }
    void setText(const std::string& text) override { text_ = text; }
    void setPlaceholder(const std::string&) override {}

    std::optional<std::string> accessibilityValue() const override { return text_; }
    void setAccessibilityValue(const std::string& value) override { text_ = value; }

private:
    std::string text_;
};

}  // namespace

SimUI::SimUI(WorldSource& world, Recorder& recorder, linuxhost::GlibEventLoop& loop,
             SimWindowServer& windowServer, std::function<platform::Drawing&()> drawing)
    : recorder_(recorder),
      answers_(world),
      modals_(loop),
      menus_(loop),
      statusBar_(std::make_shared<StatusBar>(recorder)),
      windows_(std::make_shared<WindowList>(recorder, windowServer, world, std::move(drawing))) {}

std::unique_ptr<platform::StatusItem> SimUI::makeStatusItem() {
    return statusBar_->makeItem();
}

std::shared_ptr<platform::Window> SimUI::makeWindow(const platform::Rect& contentRect,
                                                    const platform::WindowSettings& settings) {
    return windows_->make(contentRect, settings);
}

std::shared_ptr<platform::TextField> SimUI::makeTextField() {
    return std::make_shared<SimTextField>();
}

std::shared_ptr<platform::Image> SimUI::systemSymbolImage(
    const std::string& name, const std::string& accessibilityDescription) {
    return systemSymbol(name, accessibilityDescription);
}

void SimUI::stopModal() {
    modals_.endInnermost(platform::kModalResponseStop);
}

// Ends with the same code runModal() returns when the application quits under an open panel, so
// its caller sees both as an abort.
void SimUI::abortModal() {
    modals_.endInnermost(platform::kModalResponseAbort);
}

void SimUI::cancelMenuTracking() {
    menus_.endInnermost(0);
}

void SimUI::openURL(const std::string& url) {
    recorder_.recordEvent("openURL", {{"url", url}});
}

void SimUI::revealInFileViewer(const std::vector<std::string>& paths) {
    recorder_.recordEvent("revealInFileViewer", {{"paths", paths}});
}

}  // namespace sim
