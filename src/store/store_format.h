#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "store/store.h"

namespace store {

// The store files' format: one JSON object of string members, pretty-printed, sorted by key.
// Absent when the bytes are anything else.
std::optional<Map> parseMap(std::string_view bytes);
std::string formatMap(const Map& map);

}  // namespace store
