// Temporary: stands in for the menu, prompts and move code until their branches are merged.
#include "app/app_delegate.h"
#include "menubar/move_to_applications.h"

namespace menubar::MoveToApplications {
bool offerIfNeeded(platform::Host&) {
    return false;
}
}  // namespace menubar::MoveToApplications

namespace app {
void AppDelegate::menuNeedsUpdate(platform::Menu&) {}
void AppDelegate::explainPermission() {}
}  // namespace app
