#pragma once

#include <optional>
#include <string>

namespace mac {

// Where the main bundle lies, from NSBundle's bundlePath and executablePath: absent for a bare
// executable, whose main bundle NSBundle makes of the folder it lies in. A bundle keeps its
// executable deeper (an application's in Contents/MacOS), never directly in its own folder.
// Without an executable path nothing tells the two apart, and the bundle path stands.
std::optional<std::string> bundleLocation(const std::string& bundlePath,
                                          const std::optional<std::string>& executablePath);

}  // namespace mac
