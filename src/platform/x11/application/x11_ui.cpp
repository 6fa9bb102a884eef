/*
 * Serves the program's interface by handing each request on: windows, text fields, alerts and
 * modal runs go to one shared Dialogs object, the status item to the tray code, links and files to
 * GIO and D-Bus. Images for both dialogs and tray are drawn through the Drawing that a callback
 * supplies. Failures to open a link or reach the bus are logged, not returned.
 */
#include "platform/x11/application/x11_ui.h"

#include <gio/gio.h>

#include <algorithm>

#include "platform/x11/application/tray_item.h"

namespace x11 {

// Members are initialised in declaration order, so log_ is ready when dialogs_ copies it; the
// parameter has been moved from by then. The callback holds this object's address and asks for the
// Drawing only when an image is drawn.
X11UI::X11UI(std::function<platform::Drawing&()> drawing, Log log)
    : drawing_(std::move(drawing)),
      log_(std::move(log)),
      dialogs_(
          [this](const platform::Image& image, double pixelsPerPoint) {
              return drawing_().rasterise(image, pixelsPerPoint);
          },
          log_) {}

std::unique_ptr<platform::Bitmap> X11UI::rasterise(const platform::Image& image, int pixelSize) {
    auto bitmap =
        drawing_().makeBitmap(pixelSize, pixelSize, {double(pixelSize), double(pixelSize)});
    if (!bitmap) return nullptr;
    auto size = image.size();
    // An empty image leaves the bitmap undrawn and keeps zero out of the divisions below.
    if (size.width <= 0 || size.height <= 0) return bitmap;
    // Scaled to fit the square, centred, its proportions kept.
    double scale = std::min(pixelSize / size.width, pixelSize / size.height);
    // A 32 by 16 image in a 64 pixel square: scale min(2, 4) = 2, so it is drawn 64 by 32 at (0,
    // 16).
    platform::Rect rect{(pixelSize - size.width * scale) / 2, (pixelSize - size.height * scale) / 2,
                        size.width * scale, size.height * scale};
    bitmap->render([&](platform::GraphicsContext& context) { image.draw(context, rect); });
    return bitmap;
}

std::unique_ptr<platform::StatusItem> X11UI::makeStatusItem() {
    // The item keeps this callback, so the X11UI must outlive any drawing of its icon.
    return makeTrayItem(
        [this](const platform::Image& image, int pixelSize) { return rasterise(image, pixelSize); },
        log_);
}

std::shared_ptr<platform::Window> X11UI::makeWindow(const platform::Rect& contentRect,
                                                    const platform::WindowSettings& settings) {
    return dialogs_.makeWindow(contentRect, settings);
}

std::shared_ptr<platform::TextField> X11UI::makeTextField() {
    return dialogs_.makeTextField();
}

platform::AlertResponse X11UI::runAlert(const platform::Alert& alert) {
    return dialogs_.runAlert(alert);
}

int X11UI::runModal(platform::Window& panel) {
    return dialogs_.runModal(panel);
}

void X11UI::stopModal() {
    dialogs_.stopModal();
}

void X11UI::abortModal() {
    dialogs_.abortModal();
}

void X11UI::openURL(const std::string& url) {
    GError* error = nullptr;
    if (!g_app_info_launch_default_for_uri(url.c_str(), nullptr, &error)) {
        log_("cannot open " + url + ": " + (error ? error->message : "no program for it"));
        if (error) g_error_free(error);
    }
}

void X11UI::revealInFileViewer(const std::vector<std::string>& paths) {
    GVariantBuilder uris;
    g_variant_builder_init(&uris, G_VARIANT_TYPE("as"));
    for (auto& path : paths) {
        GFile* file = g_file_new_for_path(path.c_str());
        char* uri = g_file_get_uri(file);
        // The builder copies the string, so the URI can be freed at once.
        g_variant_builder_add(&uris, "s", uri);
        g_free(uri);
        g_object_unref(file);
    }
    // Nobody waits for the file manager: a desktop without one simply shows nothing.
    GError* error = nullptr;
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!bus) {
        // g_variant_new would have consumed the builder; on this early return it must be cleared
        // by hand.
        g_variant_builder_clear(&uris);
        log_(std::string("cannot show the files: ") + (error ? error->message : "no session bus"));
        if (error) g_error_free(error);
        return;
    }
    // The call takes over the floating parameters. With no callback, an error from the file
    // manager goes unreported.
    g_dbus_connection_call(bus, "org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
                           "org.freedesktop.FileManager1", "ShowItems",
                           g_variant_new("(ass)", &uris, ""), nullptr, G_DBUS_CALL_FLAGS_NONE, -1,
                           nullptr, nullptr, nullptr);
    g_object_unref(bus);
}

}  // namespace x11
