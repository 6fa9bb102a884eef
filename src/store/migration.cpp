/*
 * Fills gaps in the current settings from an older domain, then sets a marker that ends later runs
 * early.
 */
#include "store/migration.h"

namespace store {

namespace {
constexpr char migratedKey[] = "migratedFromLocalID";
constexpr char oldDomain[] = "local.korvel";
}  // namespace

void migrateDefaults(platform::UserDefaults& defaults) {
    if (defaults.boolean(migratedKey)) return;
    auto old = defaults.persistentDomain(oldDomain);
    if (!old) return;
    for (auto& [key, value] : *old)
        if (!defaults.object(key)) defaults.set(key, value);
    // Set last: a run cut short before this is repeated and skips keys already copied.
    defaults.set(migratedKey, true);
}

}  // namespace store
