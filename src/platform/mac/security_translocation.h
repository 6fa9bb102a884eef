// The Security framework's call that finds where a relocated bundle came from, found at run time.
#pragma once

#import <CoreFoundation/CoreFoundation.h>

CF_ASSUME_NONNULL_BEGIN

namespace mac {

// Whether this system has SecTranslocateCreateOriginalPathForURL.
bool canFindOriginalPaths();

// SecTranslocateCreateOriginalPathForURL: a relocated bundle's URL in, the URL of the bundle the
// user keeps out, or null, also when this system lacks the call. The caller owns the URL (Create
// rule). A function, not the pointer dlsym gives: a pointer's type cannot carry the rule, and the
// analyser, which sees only this declaration from the caller's file, holds the caller to it.
CFURLRef _Nullable createOriginalPathForURL(CFURLRef translocatedPath) CF_RETURNS_RETAINED;

}  // namespace mac

CF_ASSUME_NONNULL_END
