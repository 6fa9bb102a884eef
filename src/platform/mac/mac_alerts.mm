#include "platform/mac/mac_alerts.h"

#include "platform/mac/appkit_values.h"

static_assert(platform::kAlertFirstButtonReturn == NSAlertFirstButtonReturn);

NS_ASSUME_NONNULL_BEGIN

namespace mac {

platform::AlertResponse runAlert(const platform::Alert& alert) {
    NSAlert* shown = [[NSAlert alloc] init];
    shown.messageText = nsString(alert.message);
    shown.informativeText = nsString(alert.informativeText);
    // None added: AppKit shows its single default button, "OK".
    for (auto& title : alert.buttons) [shown addButtonWithTitle:nsString(title)];
    if (alert.suppressionTitle) {
        shown.showsSuppressionButton = YES;
        shown.suppressionButton.title = nsString(*alert.suppressionTitle);
    }
    // Laid out now, then in front even when the application could not be activated, so the
    // modal loop never waits behind another application's windows.
    [shown layout];
    [shown.window orderFrontRegardless];
    platform::AlertResponse response;
    response.button = static_cast<int>([shown runModal]);
    response.suppressed =
        alert.suppressionTitle && shown.suppressionButton.state == NSControlStateValueOn;
    return response;
}

}  // namespace mac

NS_ASSUME_NONNULL_END
