#import "platform/mac/security_translocation.h"

#include <dlfcn.h>

CF_ASSUME_NONNULL_BEGIN

namespace mac {

namespace {

using OriginalPathFunction = CFURLRef _Nullable (*)(CFURLRef translocatedPath,
                                                    CFErrorRef _Nullable* _Nullable error);

OriginalPathFunction _Nullable loadOriginalPathFunction() {
    void* framework = ::dlopen("/System/Library/Frameworks/Security.framework/Security", RTLD_LAZY);
    if (!framework) return nullptr;
    return reinterpret_cast<OriginalPathFunction>(
        ::dlsym(framework, "SecTranslocateCreateOriginalPathForURL"));
}

OriginalPathFunction _Nullable originalPathFunction() {
    // Loaded once, on first use; the framework stays loaded for the life of the process.
    static const OriginalPathFunction _Nullable function = loadOriginalPathFunction();
    return function;
}

}  // namespace

bool canFindOriginalPaths() {
    return originalPathFunction() != nullptr;
}

CFURLRef _Nullable createOriginalPathForURL(CFURLRef translocatedPath) {
    OriginalPathFunction _Nullable function = originalPathFunction();
    // No error is asked for.
    return function ? function(translocatedPath, nullptr) : nullptr;
}

}  // namespace mac

CF_ASSUME_NONNULL_END
