// The private window-server calls of this system, found by name at run time.
#pragma once

#include "platform/mac/private_window_server.h"

namespace mac {

// Each call is null when this system does not have it; callers then go without what it gives.
struct WindowServerCalls {
    // Comes with CoreGraphics, which the program links.
    private_window_server::MainConnectionID mainConnectionID = nullptr;

    // The private SkyLight framework could be opened; when not, the space calls are all null.
    bool skyLightOpened = false;
    private_window_server::SpaceCreate spaceCreate = nullptr;
    private_window_server::SpaceSetAbsoluteLevel spaceSetAbsoluteLevel = nullptr;
    private_window_server::ShowSpaces showSpaces = nullptr;
    private_window_server::SpaceAddWindowsAndRemoveFromSpaces spaceAddWindowsAndRemoveFromSpaces =
        nullptr;
};

// Looked up on first use, exactly once, whichever thread asks first; SkyLight stays open for the
// life of the process.
const WindowServerCalls& windowServerCalls();

// "CGSCopyManagedDisplaySpaces", which comes with CoreGraphics: every display with its spaces, or
// null, also when this system lacks the call. The caller owns the array (Copy rule). A function,
// not one more pointer above: a pointer's type cannot carry the rule, and the analyser, which
// sees only this declaration from the caller's file, holds the caller to it.
CFArrayRef copyManagedDisplaySpaces(private_window_server::ConnectionID connection)
    CF_RETURNS_RETAINED;

}  // namespace mac
