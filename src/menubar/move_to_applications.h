#pragma once

#include "platform/host.h"

namespace menubar::MoveToApplications {

// Offers to move the application into /Applications. True when the move is under way and this
// process is quitting so the moved copy can start; false when the application carries on here.
bool offerIfNeeded(platform::Host& host);

}  // namespace menubar::MoveToApplications
