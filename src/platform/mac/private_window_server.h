// The program's own declarations of private window-server calls. These are NOT Apple's headers
// and not public API: Apple publishes no declaration of them. The types say only what this
// program passes and relies on. Nothing links against them: each call is looked up by name at
// run time (skylight.h), so a system that lacks one only loses what that call gives.
#pragma once

#include <CoreFoundation/CoreFoundation.h>

#include <cstdint>

namespace mac::private_window_server {

using ConnectionID = std::int32_t;
using SpaceID = std::uint64_t;
// What the space calls answer; never read.
using Status = std::int32_t;

// "CGSMainConnectionID": this process's connection to the window server.
using MainConnectionID = ConnectionID (*)();
// "CGSCopyManagedDisplaySpaces": every display with its spaces, as an array of dictionaries, or
// NULL. Taken to follow the Copy rule: the caller releases the array.
using CopyManagedDisplaySpaces = CFArrayRef (*)(ConnectionID connection);

// "SLSSpaceCreate", passed (connection, 1, 0): a new space; 0 when none was made.
using SpaceCreate = SpaceID (*)(ConnectionID connection, int type, int options);
// "SLSSpaceSetAbsoluteLevel": where the space lies among the spaces.
using SpaceSetAbsoluteLevel = Status (*)(ConnectionID connection, SpaceID space,
                                         std::int32_t level);
// "SLSShowSpaces": `spaces` holds space ids as numbers.
using ShowSpaces = Status (*)(ConnectionID connection, CFArrayRef spaces);
// "SLSSpaceAddWindowsAndRemoveFromSpaces": `windows` holds window numbers as numbers; with
// options 7 the windows leave every other space.
using SpaceAddWindowsAndRemoveFromSpaces = Status (*)(ConnectionID connection, SpaceID space,
                                                      CFArrayRef windows, int options);

}  // namespace mac::private_window_server
