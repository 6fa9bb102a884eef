/*
 * Finds the scripted answer to a modal request by scanning one list of the current world in order,
 * and remembers the place of each entry it hands out so that the next request moves on.
 */
#include "platform/sim/ui/scripted_answers.h"

namespace sim {

using nlohmann::json;

// With alerts for the messages A, B, A, asking for A gives entry 0, then entry 2, then nothing.
template <typename Fits>
std::optional<json> ScriptedAnswers::take(const char* list, std::set<std::size_t>& used,
                                          Fits fits) {
    auto world = world_.current();
    auto& source = world->source;
    if (!source.contains("answers") || !source["answers"].is_object()) return std::nullopt;
    auto& answers = source["answers"];
    if (!answers.contains(list) || !answers[list].is_array()) return std::nullopt;
    auto& entries = answers[list];
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (used.contains(i) || !entries[i].is_object() || !fits(entries[i])) continue;
        used.insert(i);
        return entries[i];
    }
    return std::nullopt;
}

std::optional<json> ScriptedAnswers::takeAlert(const std::string& message) {
    return take("alerts", usedAlerts_, [&](const json& answer) {
        return answer.contains("message") && answer["message"] == message;
    });
}

std::optional<json> ScriptedAnswers::takeRename() {
    return take("rename", usedRenames_, [](const json&) { return true; });
}

}  // namespace sim
