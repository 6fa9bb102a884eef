#include "platform/mac/mac_ui.h"

#include <vector>

#include "platform/mac/appkit_images.h"
#include "platform/mac/appkit_menus.h"
#include "platform/mac/appkit_values.h"
#include "platform/mac/appkit_views.h"
#include "platform/mac/mac_alerts.h"
#include "platform/mac/mac_status_item.h"
#include "platform/mac/mac_windows.h"

NS_ASSUME_NONNULL_BEGIN

namespace mac {

namespace {

class AppKitUI : public platform::UI {
public:
    std::unique_ptr<platform::StatusItem> makeStatusItem() override {
        return mac::makeStatusItem();
    }

    std::shared_ptr<platform::Window> makeWindow(
        const platform::Rect& contentRect, const platform::WindowSettings& settings) override {
        return mac::makeWindow(contentRect, settings);
    }

    std::shared_ptr<platform::TextField> makeTextField() override { return mac::makeTextField(); }

    std::shared_ptr<platform::Image> systemSymbolImage(
        const std::string& name, const std::string& accessibilityDescription) override {
        NSImage* symbol = [NSImage imageWithSystemSymbolName:nsString(name)
                                    accessibilityDescription:nsString(accessibilityDescription)];
        if (!symbol) return nullptr;
        auto image = imageFromAppKit(symbol);
        image->setName(name);
        image->setAccessibilityDescription(accessibilityDescription);
        // Symbols are masks: the system tints them.
        image->setTemplate(true);
        return image;
    }

    platform::AlertResponse runAlert(const platform::Alert& alert) override {
        return mac::runAlert(alert);
    }

    int runModal(platform::Window& panel) override { return mac::runModal(panel); }
    void stopModal() override { [NSApplication.sharedApplication stopModal]; }
    void abortModal() override { [NSApplication.sharedApplication abortModal]; }

    // On screen, detached from any window. The program's menu lives through the call, so the
    // NSMenu shares it without owning it.
    void popUpMenu(platform::Menu& menu, platform::Point screenPoint) override {
        NSMenu* shown = nsMenu(std::shared_ptr<platform::Menu>(std::shared_ptr<void>(), &menu));
        poppedUp_.push_back(shown);
        [shown popUpMenuPositioningItem:nil atLocation:nsPoint(screenPoint) inView:nil];
        poppedUp_.pop_back();
    }

    void cancelMenuTracking() override {
        if (!poppedUp_.empty()) [poppedUp_.back() cancelTracking];
    }

    // An address that does not form a URL opens nothing.
    void openURL(const std::string& url) override {
        NSURL* address = [NSURL URLWithString:nsString(url)];
        if (address) [NSWorkspace.sharedWorkspace openURL:address];
    }

    void revealInFileViewer(const std::vector<std::string>& paths) override {
        NSMutableArray<NSURL*>* files = [[NSMutableArray alloc] init];
        for (auto& path : paths) [files addObject:[NSURL fileURLWithPath:nsString(path)]];
        [NSWorkspace.sharedWorkspace activateFileViewerSelectingURLs:files];
    }

private:
    // Pop-up menus tracking now, innermost last.
    std::vector<NSMenu*> poppedUp_;
};

}  // namespace

std::unique_ptr<platform::UI> makeUI() {
    return std::make_unique<AppKitUI>();
}

}  // namespace mac

NS_ASSUME_NONNULL_END
