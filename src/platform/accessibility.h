#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/value.h"

namespace platform {

// The answer of one attribute read: an error code (0 for success) and, on success, the value.
struct AXResult {
    int error = 0;
    std::optional<Value> value;

    bool succeeded() const { return error == 0 && value.has_value(); }
};

inline constexpr int kAXErrorSuccess = 0;
inline constexpr int kAXErrorAttributeUnsupported = -25205;
inline constexpr int kAXErrorCannotComplete = -25204;
inline constexpr int kAXErrorNoValue = -25212;

// The accessibility service. Tree reads come from the background queue, so every operation here
// is safe from any thread.
class Accessibility {
public:
    virtual ~Accessibility() = default;

    virtual bool isProcessTrusted() = 0;
    // AXIsProcessTrustedWithOptions with the prompt option: lets the system ask the user.
    virtual bool isProcessTrustedWithPrompt() = 0;
    virtual AXElementRef createApplication(std::int32_t pid) = 0;
    virtual void setMessagingTimeout(const AXElementRef& element, double seconds) = 0;
    virtual AXResult copyAttributeValue(const AXElementRef& element,
                                        const std::string& attribute) = 0;
};

}  // namespace platform
