#include "app/utf8.h"

namespace app {

namespace {

constexpr std::string_view replacementCharacter = "\xEF\xBF\xBD";

// What a lead byte promises: the sequence length and the range its second byte must fall in
// (narrower than 80..BF where that rules out overlong forms, surrogates and values past
// U+10FFFF). A length of 0 marks a byte that can never start a sequence.
struct Lead {
    std::size_t length = 0;
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
};

Lead classify(unsigned char byte) {
    if (byte >= 0xC2 && byte <= 0xDF) return {2};
    if (byte == 0xE0) return {3, 0xA0, 0xBF};
    if (byte == 0xED) return {3, 0x80, 0x9F};
    if (byte >= 0xE1 && byte <= 0xEF) return {3};
    if (byte == 0xF0) return {4, 0x90, 0xBF};
    if (byte == 0xF4) return {4, 0x80, 0x8F};
    if (byte >= 0xF1 && byte <= 0xF3) return {4};
    return {};
}

}  // namespace

std::string replacingInvalidUTF8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0x80) {
            text += bytes[i++];
            continue;
        }
        auto lead = classify(byte);
        if (lead.length == 0) {
            text += replacementCharacter;
            ++i;
            continue;
        }
        // Take continuation bytes while they fit; a sequence cut short is replaced as a whole
        // (its longest valid prefix), and the byte that broke it is looked at afresh.
        std::size_t taken = 1;
        while (taken < lead.length && i + taken < bytes.size()) {
            auto next = static_cast<unsigned char>(bytes[i + taken]);
            auto low = taken == 1 ? lead.secondLow : 0x80;
            auto high = taken == 1 ? lead.secondHigh : 0xBF;
            if (next < low || next > high) break;
            ++taken;
        }
        if (taken == lead.length)
            text += bytes.substr(i, taken);
        else
            text += replacementCharacter;
        i += taken;
    }
    return text;
}

}  // namespace app
