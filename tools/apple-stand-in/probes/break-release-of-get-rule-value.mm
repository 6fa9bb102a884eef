// Self-test probe of scripts/check-mac-host.sh, which must reject it: a value the code does
// not own (Get rule) handed to ARC with CFBridgingRelease, so that it is released once too
// often. (The same mistake written as a (__bridge_transfer T) cast is not caught: see the
// README.)
// expect: Incorrect decrement of the reference count of an object that is not owned
// expect: [osx.cocoa.RetainCount]

#include <CoreGraphics/CoreGraphics.h>
#include <Foundation/Foundation.h>

NSDictionary* _Nullable frontWindow() {
    CFArrayRef windows =
        CGWindowListCopyWindowInfo(kCGWindowListOptionOnScreenOnly, kCGNullWindowID);
    if (!windows) return nil;
    NSDictionary* front = nil;
    if (CFArrayGetCount(windows) > 0) front = CFBridgingRelease(CFArrayGetValueAtIndex(windows, 0));
    CFRelease(windows);
    return front;
}
