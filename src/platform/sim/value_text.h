#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/value.h"

namespace sim {

// A JSON object read from its text straight into platform values, without building a JSON
// document first: a world file is read on every command, and the document would cost more than
// the values. The members named in `mappedMembers` take valueFromJson's mapping (tagged points
// and sizes become accessibility values); every other member stays raw, each object a
// dictionary, for a reader of its own.
struct TextObject {
    // Absent when the text is no JSON object or nests deeper than maxNestingDepth, as
    // valueFromJson's callers treat a parsed document.
    std::optional<platform::Value::Dictionary> object;
    // The reader refuses a number whose digits or exponent merely look too large, though its
    // value may be one (a zero written 0e400, a real just below the largest); then nothing is
    // read, and the text is for the JSON parser to decide.
    bool numberOutOfReach = false;
};
TextObject objectFromText(const std::string& text,
                          std::span<const std::string_view> mappedMembers);

}  // namespace sim
