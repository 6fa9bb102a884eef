#include "app/show_options.h"

#include <functional>
#include <memory>

#include "app/unstarted_delegate.h"

namespace app {

namespace {

constexpr double showingTime = 3.0;
constexpr platform::Point colourMenuPoint{500, 760};

// The timer fires inside the modal or menu-tracking loop that shows the piece, and `end` ends
// that loop. Invalidated when the user ends the loop first.
class EndAfterShowing {
public:
    EndAfterShowing(platform::Host& host, std::function<void()> end)
        : timer_(host.eventLoop().scheduleOnce(showingTime, lifetime_, std::move(end))) {}
    ~EndAfterShowing() { timer_->invalidate(); }
    EndAfterShowing(const EndAfterShowing&) = delete;
    EndAfterShowing& operator=(const EndAfterShowing&) = delete;

private:
    platform::Lifetime lifetime_;
    std::shared_ptr<platform::Timer> timer_;
};

void createAccessoryApplication(platform::Host& host) {
    host.application().create();
    host.application().setActivationPolicy(platform::ActivationPolicy::accessory);
}

// The first space's submenu: the first item of the menu that has one.
std::shared_ptr<platform::Menu> firstSubmenu(const platform::Menu& menu) {
    for (auto& item : menu.items)
        if (item.submenu) return item.submenu;
    return nullptr;
}

}  // namespace

int showPermission(platform::Host& host, store::Store& store) {
    createAccessoryApplication(host);
    UnstartedDelegate unstarted(host, store);
    EndAfterShowing ending(host, [&host] { host.ui().abortModal(); });
    unstarted.delegate.statusMenu().explainPermission();
    return 0;
}

int showColourMenu(platform::Host& host, store::Store& store) {
    createAccessoryApplication(host);
    UnstartedDelegate unstarted(host, store);
    auto submenu = firstSubmenu(filledMenu(unstarted.delegate));
    if (!submenu) return 1;
    EndAfterShowing ending(host, [&host] { host.ui().cancelMenuTracking(); });
    host.ui().popUpMenu(*submenu, colourMenuPoint);
    return 0;
}

int showRename(platform::Host& host, store::Store& store) {
    createAccessoryApplication(host);
    UnstartedDelegate unstarted(host, store);
    auto submenu = firstSubmenu(filledMenu(unstarted.delegate));
    if (!submenu) return 1;
    EndAfterShowing ending(host, [&host] { host.ui().abortModal(); });
    // The submenu opens with the space's rename entry; choosing it runs the dialog modally.
    if (!submenu->items.empty() && submenu->items.front().action) {
        auto& rename = submenu->items.front();
        rename.action(rename);
    }
    return 0;
}

}  // namespace app
