#include "platform/sim/ui/sim_ui.h"

namespace sim {

namespace {

using nlohmann::json;

// The button a scripted answer presses, counting from 1: absent means the first, the default
// button (as pressing Return would); anything but an integer presses none (0).
int answeredButton(const json& answer) {
    if (!answer.contains("button")) return 1;
    return answer["button"].is_number_integer() ? answer["button"].get<int>() : 0;
}

bool answerTicksSuppression(const json& answer) {
    return answer.contains("suppress") && answer["suppress"].is_boolean() &&
           answer["suppress"].get<bool>();
}

}  // namespace

platform::AlertResponse SimUI::runAlert(const platform::Alert& alert) {
    // An alert without buttons of its own shows the single default button.
    auto buttons = alert.buttons.empty() ? std::vector<std::string>{"OK"} : alert.buttons;
    auto answer = answers_.takeAlert(alert.message);
    recorder_.recordEvent(
        "alert",
        {{"message", alert.message},
         {"informativeText", alert.informativeText},
         {"buttons", buttons},
         {"suppressionTitle", alert.suppressionTitle ? json(*alert.suppressionTitle) : json()},
         {"answer", answer ? *answer : json()}});

    platform::AlertResponse response;
    // The checkbox exists only when the alert shows one; its state counts however the alert ends.
    response.suppressed = alert.suppressionTitle && answer && answerTicksSuppression(*answer);
    int button = answer ? answeredButton(*answer) : 0;
    if (button >= 1 && button <= static_cast<int>(buttons.size())) {
        response.button = platform::kAlertFirstButtonReturn + button - 1;
        return response;
    }
    // Unanswered (or an answer naming no button of this alert): wait, as for a user who has
    // not decided yet, until the program ends the modal loop.
    response.button = modals_.run(nullptr, platform::kModalResponseAbort);
    return response;
}

}  // namespace sim
