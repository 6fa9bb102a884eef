/*
 * Walks a view tree once and puts the widgets it makes flat into one GtkFixed, at positions summed
 * from the frames on the way down. Views that are neither labels, fields, buttons nor mere
 * containers are rasterised into an image inside an event box, whose handlers turn widget
 * coordinates into the view's before they reach it. The signal handlers hold plain pointers to the
 * buttons and to the Picture records, so both must live as long as the widgets can still send
 * signals.
 */
#include "platform/x11/gtk/panel_widgets.h"

#include <glib-object.h>

#include <cmath>
#include <typeinfo>
#include <utility>

#include "platform/x11/gtk/bitmap_surface.h"
#include "platform/x11/gtk/gtk_text_field.h"

namespace x11 {
namespace {

int points(double value) {
    return static_cast<int>(std::lround(value));
}

void connect(GtkWidget* widget, const char* signal, GCallback handler, void* data) {
    g_signal_connect_data(widget, signal, handler, data, nullptr, GConnectFlags(0));
}

const char* pangoWeight(platform::FontWeight weight) {
    switch (weight) {
        case platform::FontWeight::regular:
            return "normal";
        case platform::FontWeight::medium:
            return "medium";
        case platform::FontWeight::semibold:
            return "semibold";
        case platform::FontWeight::bold:
            return "bold";
    }
    return "normal";
}

// The system font at the label's size and weight; sizes in Pango's 1024ths of a point.
std::string markup(const platform::Label& label) {
    // Label text is plain text: an unescaped & or < would make Pango reject the whole markup.
    gchar* escaped = g_markup_escape_text(label.text.c_str(), -1);
    // A font of 12.5 points gives 12.5 * 1024 = 12800.
    std::string text = "<span size=\"" + std::to_string(points(label.font.pointSize * 1024)) +
                       "\" weight=\"" + pangoWeight(label.font.weight) + "\">" + escaped +
                       "</span>";
    g_free(escaped);
    return text;
}

// What a picture shows, at its view's size: an image view's image scaled to it, or whatever
// the program's view draws, in its own flippedness.
std::shared_ptr<platform::Image> pictureContent(platform::View& view) {
    platform::Size size{view.frame.width, view.frame.height};
    if (auto* imageView = dynamic_cast<platform::ImageView*>(&view)) {
        // The closure keeps its own copy of the image pointer and size, so it does not need the
        // view. A null image draws nothing.
        return std::make_shared<platform::DrawnImage>(
            size, [image = imageView->image, size](platform::GraphicsContext& context) {
                if (image) image->draw(context, {0, 0, size.width, size.height});
            });
    }
    return std::make_shared<platform::DrawnImage>(
        size, [&view, size](platform::GraphicsContext& context) {
            // An unflipped view counts y from the bottom. The two transforms map y to height - y:
            // at height 20, the view's y of 0 lands at 20 and its 20 at 0. Without them it would
            // come out upside down.
            if (!view.isFlipped()) {
                context.translate(0, size.height);
                context.scale(1, -1);
                context.setFlipped(false);
            }
            view.draw(context);
        });
}

// A point of the picture's widget (top-left origin) in its view's coordinates.
platform::Point inView(const platform::View& view, double x, double y) {
    // In an unflipped view 20 high, a click 5 below the top is at y = 15.
    return {x, view.isFlipped() ? y : view.frame.height - y};
}

void onClicked(GtkWidget*, gpointer data) {
    auto& button = *static_cast<platform::Button*>(data);
    // A copy: the action may end the panel, and the button with it.
    auto action = button.action;
    if (action) action();
}

gboolean onPicturePressed(GtkWidget*, GdkEvent* event, gpointer data) {
    auto& picture = *static_cast<PanelWidgets::Picture*>(data);
    double x = 0, y = 0;
    // An event without coordinates is passed on to other handlers; TRUE below stops a press that
    // the view has taken.
    if (!picture.widgets->gtkFunctions().gdk_event_get_coords(event, &x, &y)) return FALSE;
    picture.view->mouseDown(inView(*picture.view, x, y));
    return TRUE;
}

gboolean onPictureTooltip(GtkWidget*, int x, int y, gboolean, GtkTooltip* tooltip, gpointer data) {
    auto& picture = *static_cast<PanelWidgets::Picture*>(data);
    auto point = inView(*picture.view, x, y);
    // Where rectangles overlap, the earlier one in the list gives the text. The list is read at
    // each query, so changed texts show without a new widget.
    for (auto& [rect, text] : picture.view->tooltips) {
        if (rect.contains(point)) {
            picture.widgets->gtkFunctions().gtk_tooltip_set_text(tooltip, text.c_str());
            return TRUE;
        }
    }
    return FALSE;
}

}  // namespace

PanelWidgets::PanelWidgets(const GtkFunctions& gtk, Rasteriser rasterise, int scale)
    : gtk_(gtk), rasterise_(std::move(rasterise)), scale_(scale) {}

void PanelWidgets::build(GtkWidget* fixed, platform::View& content) {
    // The content view sits at the window's origin, whatever its frame's.
    place(fixed, content, 0, 0);
}

void PanelWidgets::place(GtkWidget* fixed, platform::View& view, double left, double top) {
    // shared_from_this() needs this object to be owned by a shared_ptr already, so build() cannot
    // be called on one made on the stack.
    view.showIn(shared_from_this());
    GtkWidget* shown = nullptr;
    if (auto* text = dynamic_cast<platform::Label*>(&view)) {
        shown = label(*text);
    } else if (auto* field = dynamic_cast<GtkTextField*>(&view)) {
        shown = gtk_.gtk_entry_new();
        // Return typed in the entry then presses the window's default widget.
        gtk_.gtk_entry_set_activates_default(shown, TRUE);
        field->attach(gtk_, shown);
        fields_.push_back(field);
    } else if (auto* pressable = dynamic_cast<platform::Button*>(&view)) {
        shown = button(*pressable);
    } else if (typeid(view) != typeid(platform::View) &&
               !dynamic_cast<platform::StackView*>(&view)) {
        // typeid compares the exact class, so a plain View gets no widget while a class derived
        // from it becomes a picture; a cast to View would match both. Stack views are left out
        // along with their derived classes.
        shown = picture(view);
    }
    if (shown) {
        gtk_.gtk_widget_set_size_request(shown, points(view.frame.width),
                                         points(view.frame.height));
        // Offsets stay fractional on the way down and are rounded only here, so that errors do not
        // add up: two nested offsets of 0.4 end at 1, not at 0.
        gtk_.gtk_fixed_put(fixed, shown, points(left), points(top));
        widgets_[&view] = shown;
    }
    for (auto& subview : view.subviews) {
        // GtkFixed counts from the top. In an unflipped parent 100 high, a subview at y = 10 with
        // height 20 has its top edge at 100 - 10 - 20 = 70.
        double below = view.isFlipped()
                           ? subview->frame.y
                           : view.frame.height - subview->frame.y - subview->frame.height;
        place(fixed, *subview, left + subview->frame.x, top + below);
    }
}

GtkWidget* PanelWidgets::label(const platform::Label& label) {
    // Empty labels are passed over: the first one with text counts.
    if (firstLabelText_.empty()) firstLabelText_ = label.text;
    GtkWidget* shown = gtk_.gtk_label_new(nullptr);
    gtk_.gtk_label_set_markup(shown, markup(label).c_str());
    gtk_.gtk_label_set_line_wrap(shown, label.preferredMaxLayoutWidth > 0);
    // Both calls are needed: justify lines up the lines of a wrapped text with each other, xalign
    // places the text as a whole within the width requested for the widget.
    if (label.centred) {
        gtk_.gtk_label_set_justify(shown, gtk_constants::justifyCentre);
        gtk_.gtk_label_set_xalign(shown, 0.5F);
    } else {
        gtk_.gtk_label_set_xalign(shown, 0.0F);
    }
    return shown;
}

GtkWidget* PanelWidgets::button(platform::Button& button) {
    GtkWidget* shown = gtk_.gtk_button_new_with_label(button.title.c_str());
    connect(shown, "clicked", G_CALLBACK(onClicked), &button);
    // A widget must be allowed to be the default before a window can take it as such. When several
    // buttons share a key equivalent, the one placed last is kept.
    if (button.keyEquivalent == "\r") {
        gtk_.gtk_widget_set_can_default(shown, TRUE);
        defaultButton_ = shown;
    } else if (button.keyEquivalent == "\x1b") {
        escapeButton_ = shown;
    }
    return shown;
}

GtkWidget* PanelWidgets::picture(platform::View& view) {
    // A GtkImage has no window of its own and so gets no button presses; the event box around it
    // receives them.
    GtkWidget* box = gtk_.gtk_event_box_new();
    // Each record is allocated on its own, so the address given to the signal handlers stays valid
    // when pictures_ grows.
    auto& made = *pictures_.emplace_back(
        std::make_unique<Picture>(Picture{this, &view, gtk_.gtk_image_new_from_surface(nullptr)}));
    gtk_.gtk_container_add(box, made.image);
    draw(made);
    connect(box, "button-press-event", G_CALLBACK(onPicturePressed), &made);
    if (!view.tooltips.empty()) {
        gtk_.gtk_widget_set_has_tooltip(box, TRUE);
        connect(box, "query-tooltip", G_CALLBACK(onPictureTooltip), &made);
    }
    return box;
}

void PanelWidgets::draw(Picture& picture) {
    picture.view->displayed();
    auto content = pictureContent(*picture.view);
    // Without a rasteriser or a bitmap the surface stays null, which clears the image instead of
    // leaving the previous drawing up.
    auto bitmap = rasterise_ ? rasterise_(*content, scale_) : nullptr;
    cairo_surface_t* surface = bitmap ? surfaceFromBitmap(gtk_, *bitmap, scale_) : nullptr;
    gtk_.gtk_image_set_from_surface(picture.image, surface);
    // The image holds its own reference to the surface, so the one made here is released.
    if (surface) gtk_.cairo_surface_destroy(surface);
}

// Does nothing for a view that has no picture, such as a label or a button.
void PanelWidgets::viewNeedsDisplay(platform::View& view) {
    for (auto& picture : pictures_) {
        if (picture->view == &view) draw(*picture);
    }
}

GtkWidget* PanelWidgets::widgetFor(const platform::View* view) const {
    auto found = widgets_.find(view);
    return found == widgets_.end() ? nullptr : found->second;
}

void PanelWidgets::detachFields() {
    // Copies the text out of each entry, so the entries must still exist. Clearing the list makes
    // a second call harmless.
    for (auto* field : fields_) field->detach();
    fields_.clear();
}

}  // namespace x11
