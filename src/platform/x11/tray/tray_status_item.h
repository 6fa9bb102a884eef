#pragma once

#include <gio/gio.h>

#include <memory>
#include <string>

#include "platform/ui.h"
#include "platform/x11/tray/dbus_menu.h"
#include "platform/x11/tray/dot_icons.h"
#include "platform/x11/tray/rasteriser.h"
#include "platform/x11/tray/status_notifier_item.h"
#include "platform/x11/tray/watcher_registration.h"

namespace x11 {

struct TrayItemSettings {
    // The application's stable name, which panels keep their settings for the item under.
    std::string id;
    // The item's title while it shows no text.
    std::string applicationTitle;
};

// The status item as a tray item in the panel: a StatusNotifierItem with its dbusmenu, served
// over the session bus with GIO alone. The title is the item's label, its title and its tool
// tip; the image its icon, drawn at the sizes panels ask for most. Main thread only.
class TrayStatusItem : public platform::StatusItem {
public:
    // Pixel sizes of the icon: a panel picks the nearest to its own size.
    static constexpr int iconSizes[] = {16, 22, 24, 32, 48};

    // On the bus once constructed, and registered with the watcher as the main loop turns.
    // The connection must outlive the item. Throws when the objects cannot be exported (the
    // connection already serves another tray item).
    TrayStatusItem(GDBusConnection* bus, TrayItemSettings settings, Rasteriser rasterise,
                   WatcherRegistration::Log log);

    bool hasButton() const override { return true; }
    void setImage(std::shared_ptr<const platform::Image> image) override;
    // Panels place the icon and the label themselves.
    void setImageLeading() override {}
    // Spaces at either end, which set the text apart from the image in the platform's menu
    // bar, are left to the panel.
    void setTitle(const std::string& title) override;
    std::string title() const override { return title_; }
    void setMenu(std::shared_ptr<platform::Menu> menu) override;

    const std::string& busName() const { return registration_.busName(); }

private:
    Rasteriser rasterise_;
    DotIcons dotIcons_;
    std::string title_;
    // Declared in the order they go on the bus: the watcher reads both objects as soon as it
    // hears the item's name.
    DbusMenu menu_;
    StatusNotifierItem item_;
    WatcherRegistration registration_;
};

}  // namespace x11
