/*
 * Makes control characters visible as backslash escapes, so that the result holds no line break or
 * terminal control code. Other bytes are copied as they are, backslashes included, so the escaping
 * cannot be undone without doubt.
 */
#include "app/control_escapes.h"

namespace app {

namespace {

// C1 controls, U+0080 to U+009F, are two bytes in UTF-8: C2 then 80 to 9F.
constexpr unsigned char c1Lead = 0xC2;
constexpr unsigned char c1Last = 0x9F;

void appendHexEscape(std::string& out, unsigned char codePoint) {
    constexpr char digits[] = "0123456789abcdef";
    out += "\\x";
    out += digits[codePoint >> 4];
    out += digits[codePoint & 0xF];
}

}  // namespace

std::string escapingControlCharacters(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto byte = static_cast<unsigned char>(text[i]);
        // A C2 at the very end has no second byte to look at and is copied.
        if (byte == c1Lead && i + 1 < text.size()) {
            auto next = static_cast<unsigned char>(text[i + 1]);
            // C2 85 becomes \x85 and both bytes are consumed; C2 A0, a no-break space, is left
            // alone.
            if (next >= 0x80 && next <= c1Last) {
                appendHexEscape(out, next);
                ++i;
                continue;
            }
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
                // The unsigned byte matters here: as a signed char, UTF-8 bytes from 80 up would
                // be negative and count as below 0x20.
                if (byte < 0x20 || byte == 0x7F)
                    appendHexEscape(out, byte);
                else
                    out += text[i];
        }
    }
    return out;
}

}  // namespace app
