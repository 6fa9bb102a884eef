#include <algorithm>
#include <cctype>

#include "platform/sim/ui/sim_ui.h"
#include "platform/sim/ui/view_tree.h"

namespace sim {

namespace {

using nlohmann::json;

bool sameLetters(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}

std::optional<std::string> stringMember(const json& object, const char* key) {
    if (object.contains(key) && object[key].is_string()) return object[key].get<std::string>();
    return std::nullopt;
}

// What the user works with in a panel: its texts, the first text field, the first other view
// with a value of its own (the colour row), and its buttons, all in tree order.
struct PanelParts {
    std::vector<std::string> texts;
    platform::TextField* field = nullptr;
    platform::View* picker = nullptr;
    std::vector<platform::Button*> buttons;

    explicit PanelParts(platform::View* content) {
        if (!content) return;
        for (auto* view : viewsInTreeOrder(*content)) {
            if (auto* label = dynamic_cast<platform::Label*>(view)) texts.push_back(label->text);
            if (auto* button = dynamic_cast<platform::Button*>(view)) buttons.push_back(button);
            if (auto* textField = dynamic_cast<platform::TextField*>(view)) {
                if (!field) field = textField;
            } else if (!picker && view->accessibilityValue()) {
                picker = view;
            }
        }
    }

    // The button an answer presses: absent names the default button (Return's), a title names
    // the button with that title in any case; null when no button fits.
    platform::Button* buttonFor(const json& answer) const {
        bool named = answer.contains("button");
        auto title = stringMember(answer, "button");
        for (auto* button : buttons) {
            if (named ? title && sameLetters(button->title, *title) : button->keyEquivalent == "\r")
                return button;
        }
        return nullptr;
    }
};

json valueOrNull(const std::optional<std::string>& text) {
    return text ? json(*text) : json();
}

}  // namespace

int SimUI::runModal(platform::Window& panel) {
    panel.orderFrontRegardless();
    auto answer = answers_.takeRename();
    PanelParts parts(panel.contentView().get());
    platform::Button* pressed = answer ? parts.buttonFor(*answer) : nullptr;
    recorder_.recordEvent(
        "panel",
        {{"texts", parts.texts},
         {"field", parts.field ? json(parts.field->text()) : json()},
         {"colour", valueOrNull(parts.picker ? parts.picker->accessibilityValue() : std::nullopt)},
         {"answer", answer ? *answer : json()},
         {"pressed", pressed ? json(pressed->title) : json()}});

    // The answer acts inside the modal loop, as a user would: the button's action ends it.
    return modals_.run(
        [&] {
            if (!answer) return;
            if (auto name = stringMember(*answer, "name"); name && parts.field)
                parts.field->setAccessibilityValue(*name);
            if (auto colour = stringMember(*answer, "colour"); colour && parts.picker)
                parts.picker->setAccessibilityValue(*colour);
            if (pressed && pressed->action) pressed->action();
        },
        platform::kModalResponseAbort);
}

}  // namespace sim
