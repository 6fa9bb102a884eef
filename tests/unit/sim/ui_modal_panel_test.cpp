/*
 * Checks how the simulated host works a rename panel from scripted answers: it fills in the field
 * and the colour, then presses a button. The panel is built here from the platform's views, and
 * its button actions record their title and stop the modal loop. Return codes alone cannot tell a
 * pressed button from a stop by timer, so the tests also look at the recorded title and the logged
 * event. A panel whose button is not pressed waits until a timer ends it.
 */
#include "ui_fixture.h"

namespace {

using nlohmann::json;
using platform::kModalResponseAbort;
using platform::kModalResponseStop;

// A row of named colours, as the rename panel's colour row: its value is the chosen id.
class ColourRow : public platform::View {
public:
    std::string selected = "grey";
    // This class is private to the test, so the host reads and sets the colour through the
    // accessibility value, without knowing the type.
    std::optional<std::string> accessibilityValue() const override { return selected; }
    void setAccessibilityValue(const std::string& value) override { selected = value; }
};

// The rename panel as the program builds it: icon, title, info, field, colour row, Cancel and
// Save, whose actions end the modal loop.
struct RenamePanel {
    std::shared_ptr<platform::TextField> field;  // the host's, made with the content
    std::shared_ptr<ColourRow> colours = std::make_shared<ColourRow>();
    std::optional<std::string> pressed;

    std::shared_ptr<platform::View> content(platform::UI& ui) {
        auto label = [](std::string text) {
            auto view = std::make_shared<platform::Label>();
            view->text = std::move(text);
            return view;
        };
        auto button = [&](std::string title, std::string key) {
            auto view = std::make_shared<platform::Button>();
            // The title is copied, not moved, because the action below captures it as well.
            view->title = title;
            view->keyEquivalent = std::move(key);
            // The action holds the panel and the UI by reference, so both must outlive any press
            // of the button.
            view->action = [this, &ui, title] {
                pressed = title;
                ui.stopModal();
            };
            return view;
        };
        field = ui.makeTextField();
        field->setText("Old");
        auto buttons = std::make_shared<platform::StackView>();
        // "\x1b" is Escape and "\r" is Return, which makes Save the default button.
        buttons->subviews = {button("Cancel", "\x1b"), button("Save", "\r")};
        auto stack = std::make_shared<platform::StackView>();
        stack->subviews = {std::make_shared<platform::ImageView>(),
                           label("Name for Desktop 2"),
                           label("The name and color show in Mission Control."),
                           field,
                           colours,
                           buttons};
        return stack;
    }
};

class UIModalPanelTest : public test::UITest {
protected:
    int run(json answers) {
        // The host comes first, since ui() reaches through it. The content in turn needs the UI,
        // which makes the text field.
        host({{"answers", {{"rename", std::move(answers)}}}});
        window = ui().makeWindow({0, 0, 0, 0}, {.borderless = false});
        window->setContentView(panel.content(ui()));
        return ui().runModal(*window);
    }

    RenamePanel panel;
    std::shared_ptr<platform::Window> window;
};

TEST_F(UIModalPanelTest, AnswerFillsTheFieldAndColourThenPressesTheButton) {
    // "SAVE" presses the button titled "Save": case does not matter in the match.
    EXPECT_EQ(run(json::array({{{"name", "Mail"}, {"colour", "blue"}, {"button", "SAVE"}}})),
              kModalResponseStop);

    EXPECT_EQ(panel.pressed, "Save");
    EXPECT_EQ(panel.field->text(), "Mail");
    EXPECT_EQ(panel.colours->selected, "blue");
    EXPECT_TRUE(window->isVisible());
    auto recorded = events("panel");
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0]["texts"],
              json::array({"Name for Desktop 2", "The name and color show in Mission Control."}));
    // As the panel opened, before the answer changed anything.
    EXPECT_EQ(recorded[0]["field"], "Old");
    EXPECT_EQ(recorded[0]["colour"], "grey");
    EXPECT_EQ(recorded[0]["answer"]["name"], "Mail");
    EXPECT_EQ(recorded[0]["pressed"], "Save");
}

TEST_F(UIModalPanelTest, TheAnsweredButtonDecides) {
    struct Case {
        json answer;
        std::optional<std::string> pressed;
        std::string field;
    };
    std::vector<Case> cases{
        {{{"name", "Mail"}, {"button", "cancel"}}, "Cancel", "Mail"},
        // No button named: Return's, the default button.
        {{{"colour", "red"}}, "Save", "Old"},
    };
    for (auto& c : cases) {
        // A fresh panel clears the last case's press and brings back a grey colour row. The second
        // case then names no text, so its field keeps the "Old" that content() sets.
        panel = {};
        EXPECT_EQ(run(json::array({c.answer})), kModalResponseStop) << c.answer;
        EXPECT_EQ(panel.pressed, c.pressed) << c.answer;
        EXPECT_EQ(panel.field->text(), c.field) << c.answer;
    }
}

TEST_F(UIModalPanelTest, AnAnswerNamingNoButtonFillsInAndWaits) {
    host({{"answers", {{"rename", json::array({{{"name", "Mail"}, {"button", "Maybe"}}})}}}});
    // "Maybe" matches no button, so without this timer runModal would not return. The name is
    // filled in all the same, while the log shows null for the button pressed.
    after(0.02, [this] { ui().abortModal(); });
    window = ui().makeWindow({0, 0, 0, 0}, {.borderless = false});
    window->setContentView(panel.content(ui()));

    EXPECT_EQ(ui().runModal(*window), kModalResponseAbort);
    EXPECT_EQ(panel.pressed, std::nullopt);
    EXPECT_EQ(panel.field->text(), "Mail");
    EXPECT_TRUE(events("panel").at(0)["pressed"].is_null());
}

TEST_F(UIModalPanelTest, EachAnswerServesOnePanelThenPanelsWait) {
    // The answer names no button, so the first run presses the default one and stops by itself.
    host({{"answers", {{"rename", json::array({{{"name", "First"}}})}}}});
    window = ui().makeWindow({0, 0, 0, 0}, {.borderless = false});
    window->setContentView(panel.content(ui()));
    EXPECT_EQ(ui().runModal(*window), kModalResponseStop);

    int ticks = 0;
    countTicks(0.005, ticks);
    after(0.1, [this] { ui().stopModal(); });
    // The first run left "Save" here. Once cleared, it shows that the second run, which returns
    // the same stop code, was ended by the timer and not by a button.
    panel.pressed.reset();
    EXPECT_EQ(ui().runModal(*window), kModalResponseStop);
    EXPECT_EQ(panel.pressed, std::nullopt);
    EXPECT_GT(ticks, 3);
    auto recorded = events("panel");
    ASSERT_EQ(recorded.size(), 2u);
    // The same window is shown again, so the field opens with the text the first answer put in.
    EXPECT_EQ(recorded[1]["field"], "First");
    EXPECT_TRUE(recorded[1]["answer"].is_null());
}

}  // namespace
