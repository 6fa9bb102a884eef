// Self-test probe of scripts/check-mac-host.sh, which must reject it: the results of the Create
// and Copy calls found at run time kept without their ownership, through the declarations that
// carry the rule for them. The managed spaces are retained again, the original URL is bridged
// without the transfer; both leak.
// expect: Potential leak of an object of type 'CFArrayRef'
// expect: Potential leak of an object stored into 'original'
// expect: Call to function 'mac::copyManagedDisplaySpaces' returns a Core Foundation object of type 'CFArrayRef' with a +1 retain count
// expect: Call to function 'mac::createOriginalPathForURL' returns a Core Foundation object of type 'CFURLRef _Nullable' with a +1 retain count

#include <Foundation/Foundation.h>

#include "platform/mac/cf_owned.h"
#include "platform/mac/security_translocation.h"
#include "platform/mac/skylight.h"

CFIndex displayCount(mac::private_window_server::ConnectionID connection) {
    auto displays = mac::CFOwned<CFArrayRef>::retain(mac::copyManagedDisplaySpaces(connection));
    return displays ? CFArrayGetCount(displays.get()) : 0;
}

bool wasRelocated(NSURL* url) {
    NSURL* original = (__bridge NSURL*)mac::createOriginalPathForURL((__bridge CFURLRef)url);
    return original != nil;
}
