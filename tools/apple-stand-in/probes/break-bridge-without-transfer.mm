// Self-test probe of scripts/check-mac-host.sh, which must reject it: a +1 string from a
// Create call cast with plain __bridge, so that neither ARC nor the code ever releases it.
// expect: Potential leak of an object stored into 'text'
// expect: [osx.cocoa.RetainCount]

#include <ApplicationServices/ApplicationServices.h>
#include <Foundation/Foundation.h>

CFIndex displayUUIDLength(CGDirectDisplayID display) {
    CFUUIDRef uuid = CGDisplayCreateUUIDFromDisplayID(display);
    if (!uuid) return 0;
    NSString* text = (__bridge NSString*)CFUUIDCreateString(nullptr, uuid);
    CFRelease(uuid);
    return text ? CFStringGetLength((__bridge CFStringRef)text) : 0;
}
