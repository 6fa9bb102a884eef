/*
 * Reports and changes whether the app opens at login, through the platform's login item.
 */
#include "app/login_options.h"

namespace app {

int printLoginStatus(platform::LoginItem& loginItem, std::ostream& out) {
    // Every status other than enabled reads as "off".
    out << "open at login: " << (loginItem.status() == platform::LoginItem::enabled ? "on" : "off")
        << '\n';
    return 0;
}

int changeLoginItem(platform::LoginItem& loginItem, bool openAtLogin, std::ostream& out) {
    auto error = openAtLogin ? loginItem.registerItem() : loginItem.unregisterItem();
    if (error) {
        out << "login item error: " << *error << '\n';
        return 1;
    }
    // The status is asked for again after the change, so a request that went through without
    // enabling the item prints "not enabled", still with exit status 0.
    out << "login item status: "
        << (loginItem.status() == platform::LoginItem::enabled ? "enabled" : "not enabled") << '\n';
    return 0;
}

}  // namespace app
