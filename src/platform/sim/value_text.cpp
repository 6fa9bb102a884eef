#include "platform/sim/value_text.h"

#include <rapidjson/reader.h>

#include <locale.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/sim/value_json.h"

namespace sim {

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

    // Numbers arrive as their text and are converted here, exactly as the JSON parser the rest
    // of the host uses converts them: this parser's own conversion of reals is not correctly
    // rounded, and in its exact mode it misreads some exponents and accepts overflowing ones.
    bool Null() { return add(); }
    bool Bool(bool value) { return add(value); }
    bool Int(int) { return false; }
    bool Uint(unsigned) { return false; }
    bool Int64(std::int64_t) { return false; }
    bool Uint64(std::uint64_t) { return false; }
    bool Double(double) { return false; }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool) {
        std::string number(text, length);
        if (number.find_first_of(".eE") == std::string::npos) {
            // An integer; beyond the signed range the platform's number object holds a real.
            std::int64_t integer;
            auto [end, error] = std::from_chars(number.data(), number.data() + length, integer);
            if (error == std::errc() && end == number.data() + length) return add(integer);
        }
        // Correctly rounded and whatever the locale's decimal point; too large to hold is no
        // number, too small to hold is zero.
        static const locale_t c = ::newlocale(LC_ALL_MASK, "C", locale_t());
        double real = ::strtod_l(number.c_str(), nullptr, c);
        return std::isfinite(real) && add(real);
    }
    bool String(const char* text, rapidjson::SizeType length, bool) {
        if (!isWholeText(text, length)) return false;
        return add(std::string(text, length));
    }

    bool StartObject() { return open(true); }
    bool Key(const char* text, rapidjson::SizeType length, bool) {
        if (!isWholeText(text, length)) return false;
        frames_.back().key.assign(text, length);
        return true;
    }
    bool EndObject(rapidjson::SizeType) {
        bool mapped = frames_.size() > 1 && isMapped(frames_.front().key);
        Frame frame = std::move(frames_.back());
        frames_.pop_back();
        if (frames_.empty()) {
            object_ = std::move(frame.dictionary);
            return true;
        }
        if (mapped && frame.dictionary.size() == 1) {
            auto& [tag, member] = *frame.dictionary.begin();
            if (auto geometry = geometryFromTag(tag, member)) return add(std::move(*geometry));
        }
        return add(std::move(frame.dictionary));
    }

    bool StartArray() { return open(false); }
    bool EndArray(rapidjson::SizeType) {
        auto array = std::move(frames_.back().array);
        frames_.pop_back();
        // A document that is an array is no object: nothing to keep.
        return frames_.empty() || add(std::move(array));
    }

  private:
    struct Frame {
        bool isObject = false;
        Value::Array array;
        Value::Dictionary dictionary;
        std::string key;  // of the member being read, in an object
    };

    bool open(bool isObject) {
        // Stopping here keeps every later walk over the values within the stack.
        if (frames_.size() == maxNestingDepth) return false;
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
        auto member = members.try_emplace(members.end(), frame.key, std::forward<Made>(made)...);
        if (members.size() == count) member->second = Value(std::forward<Made>(made)...);
        return true;
    }

    // The input is checked to be UTF-8, but a \u escape of a lone low surrogate still decodes
    // to the three bytes that encode a surrogate, which no UTF-8 text holds.
    static bool isWholeText(const char* text, std::size_t length) {
        for (std::size_t i = 0; i + 1 < length; ++i)
            if (static_cast<unsigned char>(text[i]) == 0xED &&
                static_cast<unsigned char>(text[i + 1]) >= 0xA0)
                return false;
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

TextObject objectFromText(const std::string& text,
                          std::span<const std::string_view> mappedMembers) {
    // Like the JSON parser the rest of the host uses, this one takes a zero byte between tokens
    // for the end of the text.
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    const char* start = text.c_str();
    if (text.starts_with(byteOrderMark)) start += byteOrderMark.size();
    ValueGatherer gatherer(mappedMembers);
    rapidjson::StringStream input(start);
    // Checked UTF-8, numbers as their text, and no recursion however deep the text nests.
    constexpr unsigned flags = rapidjson::kParseValidateEncodingFlag |
                               rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseIterativeFlag;
    rapidjson::Reader reader;
    auto result = reader.Parse<flags>(input, gatherer);
    if (result.Code() == rapidjson::kParseErrorNumberTooBig) return {std::nullopt, true};
    if (result.IsError()) return {};
    return {gatherer.takeObject()};
}

}  // namespace sim
