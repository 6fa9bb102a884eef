/*
 * Turns starting at login on and off by writing, reading and deleting one desktop entry file. No
 * state is cached: every call asks the stored callbacks for the path again and goes to the disk,
 * so a change made by another program shows in the next status. Registering and unregistering
 * return an error text on failure and nothing on success.
 */
#include "platform/linux/autostart_login_item.h"

#include <unistd.h>

#include <cerrno>
#include <sstream>

#include "platform/linux/posix_files.h"

namespace linuxhost {

AutostartLoginItem::AutostartLoginItem(std::function<std::string()> entryPath,
                                       std::function<std::string()> name,
                                       std::function<std::optional<std::string>()> executable)
    : entryPath_(std::move(entryPath)),
      name_(std::move(name)),
      executable_(std::move(executable)) {}

namespace {

std::string trim(const std::string& s) {
    auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// Hidden=true in the [Desktop Entry] group.
bool isHidden(const std::string& entry) {
    std::istringstream lines(entry);
    std::string line;
    bool inMainGroup = false;
    while (std::getline(lines, line)) {
        line = trim(line);
        // Each group header switches the flag, so a Hidden key in another group, such as a desktop
        // action, does not count.
        if (line.starts_with("[")) {
            inMainGroup = line == "[Desktop Entry]";
            continue;
        }
        auto equals = line.find('=');
        if (!inMainGroup || equals == std::string::npos) continue;
        if (trim(line.substr(0, equals)) == "Hidden" && trim(line.substr(equals + 1)) == "true")
            return true;
    }
    return false;
}

std::string folderOf(const std::string& path) {
    return path.substr(0, path.rfind('/'));
}

}  // namespace

std::string desktopEntryExec(const std::string& executable) {
    static const std::string reserved = " \t\n\"'\\><~|&;$*?#()`";
    std::string quoted;
    if (executable.find_first_of(reserved) == std::string::npos) {
        quoted = executable;
    } else {
        quoted = "\"";
        for (char c : executable) {
            if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
            quoted += c;
        }
        quoted += "\"";
    }
    // This pass must follow the quoting, since it also doubles the backslashes added there:
    // /opt/a$b becomes "/opt/a\$b" above and "/opt/a\\$b" here. A percent sign alone needs no
    // quotes but is still doubled, because Exec reads a single one as the start of a field code.
    std::string escaped;
    for (char c : quoted) {
        if (c == '%')
            escaped += "%%";
        else if (c == '\\')
            escaped += "\\\\";
        else
            escaped += c;
    }
    return escaped;
}

platform::LoginItemStatus AutostartLoginItem::status() {
    auto entry = readWhole(entryPath_());
    return entry && !isHidden(*entry) ? enabled : notRegistered;
}

std::optional<std::string> AutostartLoginItem::registerItem() {
    auto executable = executable_();
    // Checked before anything is created, so a failure here leaves the disk as it was.
    if (!executable) return systemErrorText(ENOENT);
    // The new text has no Hidden line, so registering also enables an entry that was hidden.
    std::string entry = "[Desktop Entry]\nType=Application\nName=" + name_() +
                        "\nExec=" + desktopEntryExec(*executable) +
                        "\nX-GNOME-Autostart-enabled=true\n";
    if (int error = createDirectoriesAt(folderOf(entryPath_()), 0700))
        return systemErrorText(error);
    if (int error = writeAtomically(entryPath_(), entry, 0644)) return systemErrorText(error);
    return std::nullopt;
}

std::optional<std::string> AutostartLoginItem::unregisterItem() {
    if (::unlink(entryPath_().c_str()) != 0) return systemErrorText(errno);
    return std::nullopt;
}

}  // namespace linuxhost
