// Self-test probe of scripts/check-mac-host.sh, which must reject it: a reference the function
// only borrows, adopted by CFOwned where it had to be retained, so the owner would release the
// array's reference.
// expect: Incorrect decrement of the reference count of an object that is not owned
// expect: Call to function 'CFArrayGetValueAtIndex' returns a Core Foundation object of type 'const void * _Nonnull' with a +0 retain count

#include <CoreFoundation/CoreFoundation.h>

#include "platform/mac/cf_owned.h"

namespace {

// The name outlives the array it came from.
mac::CFOwned<CFStringRef> kept(CFStringRef name) {
    return mac::CFOwned<CFStringRef>::adopt(name);
}

}  // namespace

mac::CFOwned<CFStringRef> firstName(CFArrayRef names) {
    if (CFArrayGetCount(names) == 0) return {};
    return kept(static_cast<CFStringRef>(CFArrayGetValueAtIndex(names, 0)));
}
