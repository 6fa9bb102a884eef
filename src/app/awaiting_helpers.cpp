// Temporary: stands in for the menu and prompts code until their branches are merged.
#include "app/app_delegate.h"

namespace app {
void AppDelegate::menuNeedsUpdate(platform::Menu&) {}
void AppDelegate::explainPermission() {}
}  // namespace app
