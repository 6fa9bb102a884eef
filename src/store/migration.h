#pragma once

#include "platform/defaults.h"

namespace store {

// Copies the settings of the old "local.korvel" domain into the standard defaults, once: keys
// the standard defaults already hold are kept. Runs at every start until the old domain has
// been found.
void migrateDefaults(platform::UserDefaults& defaults);

}  // namespace store
