// Self-test probe of scripts/check-mac-host.sh, which must reject it: a Copy result released
// on the main path and leaked on an early return.
// expect: Potential leak of an object stored into 'windows'
// expect: [osx.cocoa.RetainCount]

#include <CoreGraphics/CoreGraphics.h>

#include <vector>

std::vector<CFIndex> windowIndexes() {
    CFArrayRef windows =
        CGWindowListCopyWindowInfo(kCGWindowListOptionOnScreenOnly, kCGNullWindowID);
    if (!windows) return {};
    std::vector<CFIndex> indexes;
    CFIndex count = CFArrayGetCount(windows);
    if (count == 0) return indexes;
    for (CFIndex i = 0; i < count; ++i) indexes.push_back(i);
    CFRelease(windows);
    return indexes;
}
