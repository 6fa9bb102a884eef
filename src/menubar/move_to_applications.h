#pragma once

#include <string>

#include "platform/host.h"

// The offer, at launch, to move a copy opened from elsewhere (a download folder, a disk image,
// a relocated quarantine copy) into /Applications and reopen from there.
namespace menubar::MoveToApplications {

// Where the user keeps the bundle at `url`: differs from `url` only when the system runs the
// bundle from a relocated, read-only copy and can tell where the original lies.
std::string originalURL(platform::Host& host, const std::string& url);

// True when the bundle was copied into /Applications, the copy is set to open once this
// process has ended, and the application is terminating. False in every other case (nothing
// to do, declined, suppressed, or failed): the application then carries on where it is.
bool offerIfNeeded(platform::Host& host);

}  // namespace menubar::MoveToApplications
