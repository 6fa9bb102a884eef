#pragma once

#include <functional>

#include "platform/login_item.h"

namespace linuxhost {

// The login item as an XDG autostart entry. Enabled exactly while the entry exists and is not
// hidden.
class AutostartLoginItem : public platform::LoginItem {
public:
    // Each is asked when needed: the entry's path, the program's name and the executable to
    // start at login.
    AutostartLoginItem(std::function<std::string()> entryPath, std::function<std::string()> name,
                       std::function<std::optional<std::string>()> executable);

    platform::LoginItemStatus status() override;
    std::optional<std::string> registerItem() override;
    // Removing an entry that does not exist fails, as the platform's unregister does.
    std::optional<std::string> unregisterItem() override;

private:
    std::function<std::string()> entryPath_;
    std::function<std::string()> name_;
    std::function<std::optional<std::string>()> executable_;
};

// The Exec line's quoting: arguments with reserved characters in double quotes, with `"`,
// backquote, `$` and `\` escaped, `%` doubled, then backslashes escaped once more as the
// desktop entry's string values require.
std::string desktopEntryExec(const std::string& executable);

}  // namespace linuxhost
