// Self-test probe of scripts/check-mac-host.sh, which must reject it: a C call with one
// argument too few.
// expect: no matching function for call to 'CGWindowListCopyWindowInfo'
// expect: requires 2 arguments, but 1 was provided

#include <CoreGraphics/CoreGraphics.h>

CFIndex windowCount() {
    CFArrayRef windows = CGWindowListCopyWindowInfo(kCGWindowListOptionOnScreenOnly);
    if (!windows) return 0;
    CFIndex count = CFArrayGetCount(windows);
    CFRelease(windows);
    return count;
}
