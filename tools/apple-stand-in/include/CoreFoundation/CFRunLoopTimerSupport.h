// Not Apple's header. Part of the project's own stand-in of Apple's API, used only by the Linux
// check of the macOS host (scripts/check-mac-host.sh). Never put this folder on a Mac's include
// path: see tools/apple-stand-in/README.md.
//
// What a run-loop timer (§6.6) needs beyond the document: the main thread's run loop, the current
// absolute time its fire date is counted in, and whether a timer may still fire.
#pragma once

#include <CoreFoundation/CFDate.h>
#include <CoreFoundation/CFRunLoop.h>

CF_ASSUME_NONNULL_BEGIN
CF_EXTERN_C_BEGIN

// Outside macos-api.md: Get rule; macOS 10.5+
// (https://developer.apple.com/documentation/corefoundation/cfrunloopgetmain()).
CF_EXPORT CFRunLoopRef CFRunLoopGetMain(void);
// Outside macos-api.md: seconds since 1 January 2001, declared in Apple's CFDate.h
// (https://developer.apple.com/documentation/corefoundation/cfabsolutetimegetcurrent()).
CF_EXPORT CFAbsoluteTime CFAbsoluteTimeGetCurrent(void);
// Outside macos-api.md: false once the timer was invalidated or, firing once, has fired
// (https://developer.apple.com/documentation/corefoundation/cfrunlooptimerisvalid(_:)).
CF_EXPORT Boolean CFRunLoopTimerIsValid(CFRunLoopTimerRef timer);

CF_EXTERN_C_END
CF_ASSUME_NONNULL_END
