#pragma once

#include <functional>
#include <mutex>

#include "platform/defaults.h"

namespace linuxhost {

// Standard user defaults kept as one JSON object in HOME/Library/Preferences/DOMAIN.json, read
// afresh on every access (another process may have written it) and written atomically.
// Other persistent domains are the files beside it.
class JsonFileDefaults : public platform::UserDefaults {
public:
    // `domain` gives the bundle identifier, or "korvel" without one.
    JsonFileDefaults(std::string preferencesFolder, std::function<std::string()> domain);

    std::optional<platform::Value> object(const std::string& key) override;
    // Null removes the key; accessibility values and elements cannot be stored and are ignored.
    void set(const std::string& key, const platform::Value& value) override;
    std::optional<platform::Value::Dictionary> persistentDomain(const std::string& name) override;

private:
    std::string pathOf(const std::string& domain) const;

    std::string folder_;
    std::function<std::string()> domain_;
    std::mutex mutex_;
};

}  // namespace linuxhost
