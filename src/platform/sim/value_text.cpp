#include "platform/sim/value_text.h"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "platform/linux/value_json.h"

namespace sim {

using nlohmann::json;
using platform::Value;

namespace {

// Events of the JSON parser, gathered into values. Each open array or object is a frame; a
// finished value goes into the frame below it.
class ValueGatherer {
public:
    explicit ValueGatherer(std::span<const std::string_view> mappedMembers)
        : mappedMembers_(mappedMembers) {
        frames_.reserve(16);
    }

    std::optional<Value::Dictionary> takeObject() { return std::move(object_); }

    bool null() { return add(); }
    bool boolean(bool value) { return add(value); }
    bool number_integer(json::number_integer_t value) { return add(value); }
    bool number_unsigned(json::number_unsigned_t value) {
        // Beyond the signed range the platform's number object holds a real.
        if (value <= static_cast<std::uint64_t>(INT64_MAX))
            return add(static_cast<std::int64_t>(value));
        return add(static_cast<double>(value));
    }
    bool number_float(json::number_float_t value, const json::string_t&) { return add(value); }
    bool string(json::string_t& value) { return add(std::move(value)); }
    bool binary(json::binary_t&) { return false; }

    bool start_object(std::size_t) { return open(true); }
    bool key(json::string_t& name) {
        frames_.back().key = std::move(name);
        return true;
    }
    bool end_object() {
        bool mapped = frames_.size() > 1 && isMapped(frames_.front().key);
        Frame frame = std::move(frames_.back());
        frames_.pop_back();
        if (frames_.empty()) {
            object_ = std::move(frame.dictionary);
            return true;
        }
        if (mapped && frame.dictionary.size() == 1) {
            auto& [tag, member] = *frame.dictionary.begin();
            if (auto geometry = linuxhost::geometryFromTag(tag, member))
                return add(std::move(*geometry));
        }
        return add(std::move(frame.dictionary));
    }

    bool start_array(std::size_t) { return open(false); }
    bool end_array() {
        auto array = std::move(frames_.back().array);
        frames_.pop_back();
        // A document that is an array is no object: nothing to keep.
        return frames_.empty() || add(std::move(array));
    }

    bool parse_error(std::size_t, const std::string&, const json::exception&) { return false; }

private:
    struct Frame {
        bool isObject = false;
        Value::Array array;
        Value::Dictionary dictionary;
        std::string key;  // of the member being read, in an object
    };

    bool open(bool isObject) {
        // Stopping here keeps every later walk over the values within the stack.
        if (frames_.size() == linuxhost::maxNestingDepth) return false;
        frames_.emplace_back().isObject = isObject;
        return true;
    }

    // Made in place from `made`: a value moved in once more makes g++ 12 report reads of the
    // variant's storage as uninitialized.
    template <typename... Made>
    bool add(Made&&... made) {
        if (frames_.empty()) return true;  // a document that is a single value
        auto& frame = frames_.back();
        if (!frame.isObject) {
            frame.array.emplace_back(std::forward<Made>(made)...);
            return true;
        }
        // As the parsed document would have it, the last of repeated names counts. Files
        // written by a program list names in order, which the hint makes cheap.
        auto& members = frame.dictionary;
        auto count = members.size();
        auto member =
            members.try_emplace(members.end(), std::move(frame.key), std::forward<Made>(made)...);
        if (members.size() == count) member->second = Value(std::forward<Made>(made)...);
        return true;
    }

    bool isMapped(const std::string& member) const {
        return std::find(mappedMembers_.begin(), mappedMembers_.end(), member) !=
               mappedMembers_.end();
    }

    std::span<const std::string_view> mappedMembers_;
    std::vector<Frame> frames_;
    std::optional<Value::Dictionary> object_;
};

}  // namespace

std::optional<Value::Dictionary> objectFromText(std::string_view text,
                                                std::span<const std::string_view> mappedMembers) {
    ValueGatherer gatherer(mappedMembers);
    if (!json::sax_parse(text.begin(), text.end(), &gatherer)) return std::nullopt;
    return gatherer.takeObject();
}

}  // namespace sim
