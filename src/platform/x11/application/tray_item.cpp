#include "platform/x11/application/tray_item.h"

#include <gio/gio.h>

#include "platform/x11/tray/tray_status_item.h"
#include "platform/x11/x11_process_info.h"

namespace x11 {

namespace {

// What a status item keeps when there is no session bus to put it on: the program still reads
// its title back, and nothing else can see it.
class UnshownStatusItem : public platform::StatusItem {
public:
    bool hasButton() const override { return false; }
    void setImage(std::shared_ptr<const platform::Image>) override {}
    void setImageLeading() override {}
    void setTitle(const std::string& title) override { title_ = title; }
    std::string title() const override { return title_; }
    void setMenu(std::shared_ptr<platform::Menu>) override {}

private:
    std::string title_;
};

struct Unref {
    void operator()(GDBusConnection* bus) const { g_object_unref(bus); }
};

// The tray item with the bus it is served on, which it keeps for as long as it lives.
class BusTrayItem : public platform::StatusItem {
public:
    BusTrayItem(GDBusConnection* bus, Rasteriser rasterise, WatcherRegistration::Log log)
        : bus_(bus),
          item_(bus, {applicationIdentifier, "Quorvane Lisket"}, std::move(rasterise),
                std::move(log)) {}

    bool hasButton() const override { return item_.hasButton(); }
    void setImage(std::shared_ptr<const platform::Image> image) override {
        item_.setImage(std::move(image));
    }
    void setImageLeading() override { item_.setImageLeading(); }
    void setTitle(const std::string& title) override { item_.setTitle(title); }
    std::string title() const override { return item_.title(); }
    void setMenu(std::shared_ptr<platform::Menu> menu) override { item_.setMenu(std::move(menu)); }

private:
    std::unique_ptr<GDBusConnection, Unref> bus_;
    TrayStatusItem item_;
};

}  // namespace

std::unique_ptr<platform::StatusItem> makeTrayItem(
    std::function<std::unique_ptr<platform::Bitmap>(const platform::Image&, int pixelSize)>
        rasterise,
    std::function<void(const std::string& line)> log) {
    GError* error = nullptr;
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!bus) {
        log(std::string("no session bus, so no panel can show the tray item: ") +
            (error ? error->message : "unknown error"));
        if (error) g_error_free(error);
        return std::make_unique<UnshownStatusItem>();
    }
    return std::make_unique<BusTrayItem>(bus, std::move(rasterise), std::move(log));
}

}  // namespace x11
