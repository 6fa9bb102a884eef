/*
 * Does nothing until the main display wakes, then refreshes and goes back to idle-interval ticks.
 */
#include "app/app_delegate.h"

namespace app {

void AppDelegate::tick() {
    if (!asleep) return;
    auto& windowServer = host_.windowServer();
    if (windowServer.displayIsAsleep(windowServer.mainDisplayID())) return;
    asleep = false;
    refresh();
    schedule(idleInterval());
}

}  // namespace app
