// Temporary: stands in for the move code until its branch is merged.
#include "app/app_delegate.h"
#include "menubar/move_to_applications.h"

namespace menubar::MoveToApplications {
bool offerIfNeeded(platform::Host&) {
    return false;
}
}  // namespace menubar::MoveToApplications
