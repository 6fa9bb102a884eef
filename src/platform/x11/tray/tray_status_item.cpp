/*
 * Passes the status item's image, title and menu on to the objects that serve them on the bus.
 * Images are rasterised here at each size, and titles are trimmed. The menu goes to menu_
 * unchanged.
 */
#include "platform/x11/tray/tray_status_item.h"

#include <utility>
#include <vector>

namespace x11 {

namespace {

std::string trimmed(const std::string& text) {
    auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    // For " 5 min " first is 1 and the last match 5, so 5 characters are kept.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

TrayStatusItem::TrayStatusItem(GDBusConnection* bus, TrayItemSettings settings,
                               Rasteriser rasterise, WatcherRegistration::Log log)
    : rasterise_(std::move(rasterise)),
      dotIcons_(rasterise_),
      menu_(bus, [this](const platform::Colour& colour) { return dotIcons_(colour); }),
      item_(bus, std::move(settings.id), std::move(settings.applicationTitle),
            DbusMenu::objectPath),
      registration_(bus, std::move(log)) {}

void TrayStatusItem::setImage(std::shared_ptr<const platform::Image> image) {
    std::vector<IconPixmap> pixmaps;
    if (image) {
        for (int size : iconSizes) {
            // A size that cannot be drawn is skipped; a null image clears the icon.
            if (auto bitmap = rasterise_(*image, size)) pixmaps.push_back(iconPixmap(*bitmap));
        }
    }
    item_.setIcon(std::move(pixmaps));
}

void TrayStatusItem::setTitle(const std::string& title) {
    title_ = title;
    item_.setLabel(trimmed(title));
}

void TrayStatusItem::setMenu(std::shared_ptr<platform::Menu> menu) {
    menu_.setMenu(std::move(menu));
}

}  // namespace x11
