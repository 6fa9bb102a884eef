#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>

#include "platform/sim/world_source.h"

namespace sim {

// The world's answers to the program's modal interface ("answers" in the world file). Each
// answer is used once per process; answers are remembered by their place in their list, so a
// rewritten world file keeps the places already used.
class ScriptedAnswers {
public:
    explicit ScriptedAnswers(WorldSource& world) : world_(world) {}

    // The first unused entry of "alerts" whose "message" is exactly this text.
    std::optional<nlohmann::json> takeAlert(const std::string& message);
    // The first unused entry of "rename".
    std::optional<nlohmann::json> takeRename();

private:
    // The first unused object entry of the list that `fits`, marked used.
    template <typename Fits>
    std::optional<nlohmann::json> take(const char* list, std::set<std::size_t>& used, Fits fits);

    WorldSource& world_;
    std::set<std::size_t> usedAlerts_;
    std::set<std::size_t> usedRenames_;
};

}  // namespace sim
