#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "menubar/swatch_picker.h"
#include "platform/ui.h"

namespace menubar {

// The colour row as a view of the platform: it draws the row, takes its clicks, shows the
// colour names as tooltips and, for assistive technology, reads and sets the chosen id.
class SwatchPickerView : public platform::View, public platform::DescribedContent {
public:
    // An id outside the palette selects grey.
    explicit SwatchPickerView(std::string_view selected);
    // The row redraws through a handler bound to this view, so the view stays where it is made.
    SwatchPickerView(const SwatchPickerView&) = delete;
    SwatchPickerView& operator=(const SwatchPickerView&) = delete;

    const std::string& selected() const { return picker_.selected(); }
    void setSelected(std::string id) { picker_.setSelected(std::move(id)); }

    void draw(platform::GraphicsContext& context) override { picker_.draw(context); }
    void mouseDown(platform::Point inView) override { picker_.mouseDown(inView); }

    std::optional<std::string> accessibilityValue() const override { return selected(); }
    // Only palette ids: a choice the row cannot show is not a choice.
    void setAccessibilityValue(const std::string& id) override;

    // "colour": the chosen id, for a host that reports what windows show.
    platform::Value contentDescription() const override {
        return platform::Value::Dictionary{{"colour", selected()}};
    }

private:
    SwatchPicker picker_;
};

}  // namespace menubar
