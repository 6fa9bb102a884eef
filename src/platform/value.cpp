/*
 * Reads numbers, members and rectangles out of dynamic values, where a wrong type gives an absent
 * or null answer, and compares values.
 */
#include "platform/value.h"

#include <cmath>
#include <limits>

namespace platform {

std::optional<std::int64_t> Value::integer() const {
    if (auto i = std::get_if<std::int64_t>(&data_)) return *i;
    if (auto d = std::get_if<double>(&data_)) {
        constexpr double limit = 9223372036854775808.0;  // 2^63
        // 2^63 itself does not fit, hence the strict upper bound; casting it would be undefined.
        // 3.0 gives 3, 3.5 nothing.
        if (std::isfinite(*d) && std::trunc(*d) == *d && *d >= -limit && *d < limit)
            return static_cast<std::int64_t>(*d);
    }
    return std::nullopt;
}

std::optional<double> Value::number() const {
    if (auto i = std::get_if<std::int64_t>(&data_)) return static_cast<double>(*i);
    if (auto d = std::get_if<double>(&data_)) return *d;
    return std::nullopt;
}

bool operator==(const Value& a, const Value& b) {
    // The variant alone would compare the shared pointers by address. Integer 1 and real 1.0 stay
    // unequal.
    if (auto array = a.array()) return b.array() && *array == *b.array();
    if (auto dictionary = a.dictionary()) return b.dictionary() && *dictionary == *b.dictionary();
    return a.data_ == b.data_;
}

const Value& Value::operator[](const std::string& key) const {
    // Static, so the returned reference outlives the call and lookups chain through missing
    // members.
    static const Value null;
    auto dict = dictionary();
    if (!dict) return null;
    auto it = dict->find(key);
    return it == dict->end() ? null : it->second;
}

std::optional<Rect> rectFromDictionary(const Value& value) {
    auto x = value["X"].number(), y = value["Y"].number();
    auto w = value["Width"].number(), h = value["Height"].number();
    if (!x || !y || !w || !h) return std::nullopt;
    return Rect{*x, *y, *w, *h};
}

}  // namespace platform
