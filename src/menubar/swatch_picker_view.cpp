/*
 * Takes its size and tooltips from the picker once, at construction, and from then on turns the
 * picker's redraw requests into its own.
 */
#include "menubar/swatch_picker_view.h"

#include "menubar/palette.h"

namespace menubar {

SwatchPickerView::SwatchPickerView(std::string_view selected) : picker_(selected) {
    frame = picker_.frame();
    for (auto& area : picker_.tooltipAreas()) tooltips.emplace_back(area.rect, area.text);
    picker_.setNeedsDisplayHandler([this] { setNeedsDisplay(); });
}

void SwatchPickerView::setAccessibilityValue(const std::string& id) {
    // An unknown id leaves the choice as it was, unlike in the constructor.
    for (auto& swatch : palette) {
        if (swatch.id == id) {
            setSelected(id);
            return;
        }
    }
}

}  // namespace menubar
