#pragma once

#include "platform/ui.h"

namespace mac {

// Runs the alert application-modally (NSAlert runModal) until a button answers it or abortModal
// ends it. With a suppression title it shows the suppression checkbox, whose state counts
// however the alert ends. Main thread only.
platform::AlertResponse runAlert(const platform::Alert& alert);

}  // namespace mac
