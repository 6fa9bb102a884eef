#pragma once

#include <map>
#include <string>

#include "model/desktops.h"
#include "platform/host.h"

namespace model {

// The setting that shares the program's names with the window manager, so that its pagers
// show them too: a boolean, off by default, read only where the host can share names.
inline constexpr char shareNamesKey[] = "shareNamesWithWindowManager";

// The names the program gives the desktops, by desktop number: the window manager's own names
// are titles, never among them.
std::map<platform::DesktopNumber, std::string> namesByDesktopNumber(const Desktops& desktops);

// The host can share names, and the user switched it on.
bool sharingNames(platform::Host& host);

// After every save and every refresh: the names as they are now, while the setting is on.
void shareNames(platform::Host& host, const Desktops& desktops);

// Switches the setting; on, the names are shared at once, off, the window manager gets its
// own names back. Nothing where the host cannot share names.
void setSharingNames(platform::Host& host, bool on, const Desktops& desktops);

}  // namespace model
