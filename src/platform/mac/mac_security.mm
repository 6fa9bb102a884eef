#import "platform/mac/mac_security.h"

#import <CoreFoundation/CoreFoundation.h>
#import <Foundation/Foundation.h>
#include <dlfcn.h>

#import "platform/mac/foundation_conversions.h"

NS_ASSUME_NONNULL_BEGIN

namespace mac {

namespace {

// SecTranslocateCreateOriginalPathForURL: a relocated bundle's URL in, the URL of the bundle the
// user keeps (Create rule) or null out; no error is asked for.
using OriginalPathFunction = CFURLRef _Nullable (*)(CFURLRef translocatedPath,
                                                    CFErrorRef _Nullable* _Nullable error);

OriginalPathFunction _Nullable loadOriginalPathFunction() {
    void* framework = ::dlopen("/System/Library/Frameworks/Security.framework/Security", RTLD_LAZY);
    if (!framework) return nullptr;
    return reinterpret_cast<OriginalPathFunction>(
        ::dlsym(framework, "SecTranslocateCreateOriginalPathForURL"));
}

class MacSecurity : public platform::Security {
public:
    platform::OriginalPathLookup originalPathLookup() override {
        // Loaded once, on first use; the framework stays loaded for the life of the process.
        static const OriginalPathFunction _Nullable originalPath = loadOriginalPathFunction();
        if (!originalPath) return {};
        return [](const std::string& path) -> std::optional<std::string> {
            NSURL* url = fileURLOf(path);
            if (!url) return std::nullopt;
            NSURL* original = CFBridgingRelease(originalPath((__bridge CFURLRef)url, nullptr));
            return pathOf(original);
        };
    }
};

}  // namespace

std::unique_ptr<platform::Security> makeSecurity() {
    return std::make_unique<MacSecurity>();
}

}  // namespace mac

NS_ASSUME_NONNULL_END
