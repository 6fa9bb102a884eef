// Self-test probe of scripts/check-mac-host.sh, which must reject it: a Create result kept with
// CFOwned::retain, which takes a reference of its own, so the one the Create rule gave the caller
// is never released.
// expect: Potential leak of an object of type 'CFUUIDRef
// expect: Call to function 'CGDisplayCreateUUIDFromDisplayID' returns a Core Foundation object of type 'CFUUIDRef _Nullable' with a +1 retain count

#include <ApplicationServices/ApplicationServices.h>

#include "platform/mac/cf_owned.h"

bool hasDisplayUUID(CGDirectDisplayID display) {
    auto uuid = mac::CFOwned<CFUUIDRef>::retain(CGDisplayCreateUUIDFromDisplayID(display));
    return static_cast<bool>(uuid);
}
