// Not Apple's declaration: the self-test probes' own, of a call introduced after the deployment
// target (14.0), marked as Apple marks such calls. The host uses nothing that new, so the
// stand-in declares nothing that new either; the probes bring this one to show how its use is
// judged.
#pragma once

#include <AppKit/AppKit.h>

NS_ASSUME_NONNULL_BEGIN

@interface NSApplication (ProbeNewerThanDeploymentTarget)
- (void)probeCallIntroducedInMacOS15 API_AVAILABLE(macos(15.0));
@end

NS_ASSUME_NONNULL_END
