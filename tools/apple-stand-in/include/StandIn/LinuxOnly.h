// Not Apple's header. Part of the project's own transcription of Apple's documented API
// (macos-api.md), used only by the Linux check of the macOS host (scripts/check-mac-host.sh).
// Never put this folder on a Mac's include path: see tools/apple-stand-in/README.md.
//
// Every stand-in header includes this one, so that the folder refuses to serve a real Apple
// build and refuses a compile the check does not make. The check's own passes for a Mac target
// undefine __APPLE__, since the C and C++ library headers they read are Linux's; a real Mac
// build defines it.
#pragma once

#if defined(__APPLE__)
#error "tools/apple-stand-in is for the Linux check only; on a Mac, use Apple's SDK"
#endif

#if !defined(__OBJC__) || !defined(__cplusplus) || !__has_feature(objc_arc) || !defined(__BLOCKS__)
#error "the stand-in needs Objective-C++, ARC and blocks: -x objective-c++ -fobjc-arc -fblocks"
#endif
