#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/value.h"

namespace sim {

// A JSON object read from its text straight into platform values, through the JSON parser's
// events, without building a JSON document first: a world file is read on every command, and
// the document, converted and freed again, would cost more than the values. The members named in
// `mappedMembers` take valueFromJson's mapping (tagged points and sizes become accessibility
// values); every other member stays raw, each object a dictionary, for a reader of its own.
// Absent when the text is no JSON object or nests deeper than maxNestingDepth, as
// valueFromJson's callers treat a parsed document.
std::optional<platform::Value::Dictionary> objectFromText(
    std::string_view text, std::span<const std::string_view> mappedMembers);

}  // namespace sim
