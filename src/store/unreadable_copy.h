#pragma once

#include <string>
#include <string_view>

namespace store {

// The name a store file that does not read as a map is kept under, beside itself, before a save
// replaces it: "names.json.unreadable-YYYYMMDD-HHMMSS", the time in UTC.
std::string unreadableCopyName(std::string_view fileName, double secondsSince1970);

}  // namespace store
