// Self-test probe of scripts/check-mac-host.sh, which must reject it: a Get result adopted by
// CFOwned as if the caller owned it, so the owner would release a reference it was never given.
// expect: Incorrect decrement of the reference count of an object that is not owned
// expect: Call to function 'CFRunLoopGetMain' returns a Core Foundation object of type 'CFRunLoopRef _Nonnull' with a +0 retain count

#include <CoreFoundation/CoreFoundation.h>

#include "platform/mac/cf_owned.h"

void keepFiring(CFRunLoopTimerRef timer) {
    auto mainLoop = mac::CFOwned<CFRunLoopRef>::adopt(CFRunLoopGetMain());
    CFRunLoopAddTimer(mainLoop.get(), timer, kCFRunLoopCommonModes);
}
