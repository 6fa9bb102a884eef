/*
 * Checks the text for control characters first and returns a plain copy if there are none;
 * otherwise a second pass builds the escaped text byte by byte. Both passes recognise C1 controls
 * through isC1Control().
 */
#include "model/control_escapes.h"

namespace model {

namespace {

// C1 controls, U+0080 to U+009F, are two bytes in UTF-8: C2 then 80 to 9F.
constexpr unsigned char c1Lead = 0xC2;
constexpr unsigned char c1Last = 0x9F;

// Always two lower-case digits, so 0x1B becomes \x1b and 0x07 becomes \x07.
void appendHexEscape(std::string& out, unsigned char codePoint) {
    constexpr char digits[] = "0123456789abcdef";
    out += "\\x";
    out += digits[codePoint >> 4];
    out += digits[codePoint & 0xF];
}

bool isC1Control(std::string_view text, std::size_t i) {
    if (static_cast<unsigned char>(text[i]) != c1Lead || i + 1 >= text.size()) return false;
    auto next = static_cast<unsigned char>(text[i + 1]);
    return next >= 0x80 && next <= c1Last;
}

// Most text holds no control character at all and is copied whole.
bool holdsControlCharacters(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7F || isC1Control(text, i)) return true;
    }
    return false;
}

}  // namespace

std::string escapingControlCharacters(std::string_view text) {
    if (!holdsControlCharacters(text)) return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto byte = static_cast<unsigned char>(text[i]);
        if (isC1Control(text, i)) {
            // The second byte equals the code point, so C2 85 is written as \x85. The increment
            // steps over it, or it would be copied again as a stray byte.
            appendHexEscape(out, static_cast<unsigned char>(text[++i]));
            continue;
        }
        switch (byte) {
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                // Bytes from 0x80 up are copied as they are, which keeps other multi-byte
                // characters whole.
                if (byte < 0x20 || byte == 0x7F)
                    appendHexEscape(out, byte);
                else
                    out += text[i];
        }
    }
    return out;
}

}  // namespace model
