#pragma once

#include "platform/host.h"

namespace menubar {

// On the legacy path names reach Mission Control only with the Accessibility permission, where
// the system has one; the "pretendNoPermission" default lets a granted permission count as
// missing, to try this out.
bool legacyPermissionMissing(bool legacyActive, platform::Host& host);

}  // namespace menubar
