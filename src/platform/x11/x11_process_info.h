#pragma once

#include "platform/process_info.h"

namespace x11 {

// The application's identifier on every host: the single-instance check and the login item go
// by it.
inline constexpr char applicationIdentifier[] = "com.quorvanelisket.korvel";

// The running program. It is no bundle, so it has no bundle path and an empty information
// dictionary; its identifier is the application's when the process is the program. The operating
// system's version is the kernel's release. Main thread only.
class X11ProcessInfo : public platform::ProcessInfo {
public:
    explicit X11ProcessInfo(std::optional<std::string> identifier)
        : identifier_(std::move(identifier)) {}

    platform::OperatingSystemVersion operatingSystemVersion() override;
    std::int32_t processIdentifier() override;
    std::optional<std::string> executablePath() override;
    std::optional<std::string> bundlePath() override { return std::nullopt; }
    std::optional<std::string> bundleIdentifier() override { return identifier_; }
    platform::Value infoDictionaryValue(const std::string&) override { return {}; }

private:
    std::optional<std::string> identifier_;
};

}  // namespace x11
