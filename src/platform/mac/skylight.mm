#include "platform/mac/skylight.h"

#include <dlfcn.h>

namespace mac {

namespace {

constexpr char skyLightPath[] =
    "/System/Library/PrivateFrameworks/SkyLight.framework/Versions/A/SkyLight";

// Null when `handle` has no such symbol.
template <typename Function>
Function lookUp(void* handle, const char* name) {
    return reinterpret_cast<Function>(dlsym(handle, name));
}

WindowServerCalls lookUpCalls() {
    WindowServerCalls calls;
    // Already loaded with CoreGraphics: searched for among every image of the process.
    calls.mainConnectionID =
        lookUp<private_window_server::MainConnectionID>(RTLD_DEFAULT, "CGSMainConnectionID");

    // Immediate binding, so that a framework that cannot bind fails here, not in a later call.
    void* skyLight = dlopen(skyLightPath, RTLD_NOW);
    if (!skyLight) return calls;
    calls.skyLightOpened = true;
    calls.spaceCreate = lookUp<private_window_server::SpaceCreate>(skyLight, "SLSSpaceCreate");
    calls.spaceSetAbsoluteLevel =
        lookUp<private_window_server::SpaceSetAbsoluteLevel>(skyLight, "SLSSpaceSetAbsoluteLevel");
    calls.showSpaces = lookUp<private_window_server::ShowSpaces>(skyLight, "SLSShowSpaces");
    calls.spaceAddWindowsAndRemoveFromSpaces =
        lookUp<private_window_server::SpaceAddWindowsAndRemoveFromSpaces>(
            skyLight, "SLSSpaceAddWindowsAndRemoveFromSpaces");
    return calls;
}

}  // namespace

const WindowServerCalls& windowServerCalls() {
    // A function-local static is made once under the language's own one-time initialisation.
    static const WindowServerCalls calls = lookUpCalls();
    return calls;
}

CFArrayRef copyManagedDisplaySpaces(private_window_server::ConnectionID connection) {
    // Looked up once, on first use, among every image of the process, as CGSMainConnectionID is.
    static const auto call = lookUp<private_window_server::CopyManagedDisplaySpaces>(
        RTLD_DEFAULT, "CGSCopyManagedDisplaySpaces");
    return call ? call(connection) : nullptr;
}

}  // namespace mac
