// Self-test probe of scripts/check-mac-host.sh, which must reject it: a reference a CFOwned
// lends released by hand, so the owner's own release is one too many.
// expect: Incorrect decrement of the reference count of an object that is not owned
// expect: Call to function 'mac::cf_transfer::lent' returns a Core Foundation object of type 'CFTypeRef' with a +0 retain count

#include <ApplicationServices/ApplicationServices.h>

#include "platform/mac/cf_owned.h"

CFIndex displayUUIDLength(CGDirectDisplayID display) {
    auto uuid = mac::CFOwned<CFUUIDRef>::adopt(CGDisplayCreateUUIDFromDisplayID(display));
    if (!uuid) return 0;
    auto text = mac::CFOwned<CFStringRef>::adopt(CFUUIDCreateString(nullptr, uuid.get()));
    CFRelease(uuid.get());
    return text ? CFStringGetLength(text.get()) : 0;
}
