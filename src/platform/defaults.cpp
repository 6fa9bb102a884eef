#include "platform/defaults.h"

#include <cctype>
#include <locale>
#include <sstream>
#include <string_view>

namespace platform {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view skipLeadingSpace(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    return text;
}

bool equalsIgnoringCase(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
    return true;
}

// The longest prefix of the form [sign] digits [. digits] [e [sign] digits], with at least one
// digit before the exponent; empty when the text does not start with a number. Spelled out
// rather than left to strtod, which also takes hexadecimal, "inf" and "nan" and follows the
// process's locale.
std::string_view decimalPrefix(std::string_view text) {
    std::size_t end = 0;
    auto digits = [&] {
        std::size_t start = end;
        while (end < text.size() && isDigit(text[end])) ++end;
        return end - start;
    };
    if (end < text.size() && (text[end] == '+' || text[end] == '-')) ++end;
    std::size_t mantissaDigits = digits();
    if (end < text.size() && text[end] == '.') {
        ++end;
        mantissaDigits += digits();
    }
    if (mantissaDigits == 0) return {};
    std::size_t beforeExponent = end;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        ++end;
        if (end < text.size() && (text[end] == '+' || text[end] == '-')) ++end;
        if (digits() == 0) end = beforeExponent;
    }
    return text.substr(0, end);
}

double leadingNumber(std::string_view text) {
    std::istringstream number{std::string(decimalPrefix(skipLeadingSpace(text)))};
    number.imbue(std::locale::classic());
    double result = 0;
    number >> result;
    return number.fail() ? 0 : result;
}

// Whether the leading whole number is not zero; absent when the text does not start with one.
std::optional<bool> leadingWholeNumberIsNotZero(std::string_view text) {
    text = skipLeadingSpace(text);
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    if (text.empty() || !isDigit(text.front())) return std::nullopt;
    for (char c : text) {
        if (!isDigit(c)) return false;
        if (c != '0') return true;
    }
    return false;
}

}  // namespace

double numberOfDefaultsValue(const Value& value) {
    if (auto number = value.number()) return *number;
    if (auto boolean = value.boolean()) return *boolean ? 1 : 0;
    if (auto text = value.string()) return leadingNumber(*text);
    return 0;
}

std::optional<bool> booleanOfDefaultsValue(const Value& value) {
    if (auto boolean = value.boolean()) return *boolean;
    if (auto number = value.number()) return *number != 0;
    auto text = value.string();
    if (!text) return std::nullopt;
    if (equalsIgnoringCase(*text, "true") || equalsIgnoringCase(*text, "yes")) return true;
    if (equalsIgnoringCase(*text, "false") || equalsIgnoringCase(*text, "no")) return false;
    return leadingWholeNumberIsNotZero(*text);
}

}  // namespace platform
