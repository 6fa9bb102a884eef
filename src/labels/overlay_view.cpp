#include "labels/overlay_view.h"

#include <utility>

namespace labels {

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

}  // namespace labels
