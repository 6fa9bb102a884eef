#pragma once

#include <gio/gio.h>

#include <string>
#include <vector>

#include "platform/x11/tray/icon_pixmap.h"

namespace x11 {

// What a panel reads of the tray item: an `org.kde.StatusNotifierItem` object whose icon is
// drawn pixmaps, whose label, title and tool tip say the same text, and whose menu is a
// dbusmenu object the panel shows itself. Main thread only.
//
// The label shows beside the icon in the panels that read it (GNOME Shell's AppIndicator
// extension, MATE); KDE shows the title in its tool tip; xfce4-panel shows the icon alone.
class StatusNotifierItem {
public:
    static constexpr char objectPath[] = "/StatusNotifierItem";

    // `id` names the application to panels that keep settings per item; `applicationTitle`
    // is the title while there is no label. The connection must outlive the item. Throws when
    // the object cannot be exported.
    StatusNotifierItem(GDBusConnection* bus, std::string id, std::string applicationTitle,
                       std::string menuPath);
    StatusNotifierItem(const StatusNotifierItem&) = delete;
    StatusNotifierItem& operator=(const StatusNotifierItem&) = delete;
    ~StatusNotifierItem();

    // The panels are told only of what changed.
    void setLabel(const std::string& label);
    void setIcon(std::vector<IconPixmap> pixmaps);

private:
    friend struct StatusNotifierItemCalls;

    std::string title() const;
    void emit(const char* signal, GVariant* arguments = nullptr);

    GDBusConnection* bus_;
    std::string id_;
    std::string applicationTitle_;
    std::string menuPath_;
    std::string label_;
    std::vector<IconPixmap> pixmaps_;
    guint registration_ = 0;
};

}  // namespace x11
