/*
 * Holds what one overlay window shows and hands it out in two forms: painted through drawTags, or
 * as a plain value for reports. The setters only store and request a redraw; the painting happens
 * in a later draw call, which reads both stored fields.
 */
#include "labels/overlay_view.h"

#include <utility>

#include "labels/draw_tags.h"

namespace labels {

namespace {

// Lists the fields of Pill by hand, so a field added there is compared automatically but reported
// only once it is added here too.
platform::Value described(const Pill& pill) {
    return platform::Value::Dictionary{
        {"center", platform::Value::Array{pill.center.x, pill.center.y}},
        {"maxWidth", pill.maxWidth},
        {"minWidth", pill.minWidth},
        {"text", pill.text},
        {"colour", pill.colour},
        {"current", pill.current},
        {"plain", pill.plain},
    };
}

}  // namespace

void OverlayView::setPills(std::vector<Pill> pills) {
    if (pills == pills_) return;
    pills_ = std::move(pills);
    setNeedsDisplay();
}

void OverlayView::setBand(std::optional<platform::Rect> band) {
    if (band == band_) return;
    band_ = band;
    setNeedsDisplay();
}

void OverlayView::draw(platform::GraphicsContext& context) {
    drawTags(context, drawing_, band_, pills_);
}

platform::Value OverlayView::contentDescription() const {
    platform::Value::Array pills;
    for (auto& pill : pills_) pills.push_back(described(pill));
    platform::Value::Dictionary description{{"pills", std::move(pills)}};
    // Emptying the pills leaves band_ set, so a band can be reported while drawTags paints
    // nothing.
    if (band_)
        description["band"] =
            platform::Value::Array{band_->x, band_->y, band_->width, band_->height};
    return description;
}

}  // namespace labels
