#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/geometry.h"

namespace platform {

// A node of another process's accessibility tree. Hosts derive their own element type; the
// program only passes elements back to the accessibility service.
class AXElement {
public:
    virtual ~AXElement() = default;
};
using AXElementRef = std::shared_ptr<const AXElement>;

// An accessibility value that packs a point or a size.
struct AXPointValue {
    Point point;
    friend bool operator==(const AXPointValue&, const AXPointValue&) = default;
};
struct AXSizeValue {
    Size size;
    friend bool operator==(const AXSizeValue&, const AXSizeValue&) = default;
};

// The platform's dynamic answers (property lists, window lists, accessibility attributes).
// Integers and reals stay apart, as the platform keeps them apart; readers decide what counts
// as present, so a value of the wrong type reads as absent. A value never changes once made, so
// copies share their arrays and dictionaries, as the platform's immutable collections do: handing
// out a window list or the spaces of every display costs no copy of the tree.
class Value {
public:
    using Array = std::vector<Value>;
    using Dictionary = std::map<std::string, Value>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : data_(b) {}
    Value(int i) : data_(static_cast<std::int64_t>(i)) {}
    Value(std::int64_t i) : data_(i) {}
    Value(double d) : data_(d) {}
    Value(const char* s) : data_(std::string(s)) {}
    Value(std::string s) : data_(std::move(s)) {}
    Value(Array a) : data_(std::make_shared<const Array>(std::move(a))) {}
    Value(Dictionary d) : data_(std::make_shared<const Dictionary>(std::move(d))) {}
    Value(AXPointValue p) : data_(p) {}
    Value(AXSizeValue s) : data_(s) {}
    Value(AXElementRef e) : data_(std::move(e)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(data_); }
    bool isInteger() const { return std::holds_alternative<std::int64_t>(data_); }
    bool isReal() const { return std::holds_alternative<double>(data_); }
    bool isNumber() const { return isInteger() || isReal(); }

    const bool* boolean() const { return std::get_if<bool>(&data_); }
    const std::string* string() const { return std::get_if<std::string>(&data_); }
    const Array* array() const { return shared<Array>(); }
    const Dictionary* dictionary() const { return shared<Dictionary>(); }
    const AXPointValue* axPoint() const { return std::get_if<AXPointValue>(&data_); }
    const AXSizeValue* axSize() const { return std::get_if<AXSizeValue>(&data_); }
    const AXElementRef* element() const { return std::get_if<AXElementRef>(&data_); }

    // A number read as an integer: integers as they are, reals only when they hold a whole
    // number in range. Booleans are not numbers.
    std::optional<std::int64_t> integer() const;
    // Any number as a double.
    std::optional<double> number() const;

    // Member of a dictionary; null when this is not a dictionary or has no such member.
    const Value& operator[](const std::string& key) const;

    // Arrays and dictionaries compare by their contents.
    friend bool operator==(const Value& a, const Value& b);

private:
    template <typename Collection>
    const Collection* shared() const {
        auto collection = std::get_if<std::shared_ptr<const Collection>>(&data_);
        return collection ? collection->get() : nullptr;
    }

    std::variant<std::monostate, bool, std::int64_t, double, std::string,
                 std::shared_ptr<const Array>, std::shared_ptr<const Dictionary>, AXPointValue,
                 AXSizeValue, AXElementRef>
        data_;
};

// The platform's rectangle-from-dictionary conversion: "X", "Y", "Width" and "Height", all
// numbers; anything else gives no rectangle.
std::optional<Rect> rectFromDictionary(const Value& value);

}  // namespace platform
