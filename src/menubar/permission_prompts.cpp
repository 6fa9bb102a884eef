#include "menubar/permission_prompts.h"

#include "menubar/status_menu.h"

namespace menubar {

bool legacyPermissionMissing(bool legacyActive, platform::Host& host) {
    return legacyActive && host.systemTraits().accessibilityPermissionApplies() &&
           (!host.accessibility().isProcessTrusted() ||
            host.defaults().boolean("pretendNoPermission"));
}

namespace {

constexpr char explanationMessage[] = "One step to finish";
constexpr char explanationText[] =
    "On this version of macOS, Quorvane Lisket needs the Accessibility permission to see where "
    "Mission Control puts each desktop.\n\n"
    "It only reads those positions and labels. It never clicks, types or looks inside your "
    "windows.\n\n"
    "In System Settings, switch Quorvane Lisket on under Privacy & Security, Accessibility. Your "
    "names will then show in Mission Control.";
constexpr char accessibilityPane[] =
    "x-apple.systempreferences:com.apple.preference.security?Privacy_Accessibility";

}  // namespace

void StatusMenu::askForAccessibility() {
    host_.accessibility().isProcessTrustedWithPrompt();
}

void StatusMenu::explainPermission() {
    host_.application().activateIgnoringOtherApps();
    platform::Alert alert{
        explanationMessage, explanationText, {"Open System Settings", "Later"}, {}};
    if (host_.ui().runAlert(alert).button != platform::kAlertFirstButtonReturn) return;
    // The system lists the program in the Accessibility pane only once it has been asked, so
    // ask before showing the pane; the answer is read again at the next refresh.
    host_.accessibility().isProcessTrustedWithPrompt();
    host_.ui().openURL(accessibilityPane);
}

}  // namespace menubar
