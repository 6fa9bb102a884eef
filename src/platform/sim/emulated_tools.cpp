#include "platform/sim/emulated_tools.h"

#include <filesystem>
#include <nlohmann/json.hpp>

namespace sim {

namespace {

namespace fs = std::filesystem;

constexpr int kSuccess = 0;
constexpr int kFailure = 1;

// ditto's plain form: the source's tree is merged into the destination, which is made, with
// any missing parent folders, when it does not exist. A single file is copied into an
// existing folder, else to the destination path. Links are copied as links; files keep their
// permissions.
int ditto(const std::vector<std::string>& arguments, const MacLocations& locations) {
    if (arguments.size() != 2) return kFailure;
    for (auto& argument : arguments)
        if (argument.empty() || argument.front() == '-') return kFailure;
    fs::path source = locations.real(arguments[0]);
    fs::path destination = locations.real(arguments[1]);
    std::error_code error;
    auto kind = fs::symlink_status(source, error).type();
    if (error || kind == fs::file_type::not_found) return kFailure;
    if (kind != fs::file_type::directory && fs::is_directory(destination, error))
        destination /= source.filename();
    if (destination.has_parent_path()) fs::create_directories(destination.parent_path(), error);
    if (error) return kFailure;
    fs::copy(source, destination,
             fs::copy_options::recursive | fs::copy_options::copy_symlinks |
                 fs::copy_options::overwrite_existing,
             error);
    return error ? kFailure : kSuccess;
}

}  // namespace

platform::TaskResult EmulatedTools::emulate(const std::string& executable,
                                            const std::vector<std::string>& arguments) {
    if (executable == "/usr/bin/ditto") return {ditto(arguments, locations_), std::nullopt};
    // Quarantine attributes do not exist here; the shell and open would reach outside the
    // test, so they are only recorded.
    if (executable == "/usr/bin/xattr" || executable == "/bin/sh" || executable == "/usr/bin/open")
        return {kSuccess, std::nullopt};
    return {std::nullopt,
            platform::LaunchError{executable + ": not a tool the simulated host emulates"}};
}

void EmulatedTools::record(const std::string& executable, const std::vector<std::string>& arguments,
                           bool waited, const platform::TaskResult& result) {
    nlohmann::json fields{{"executable", executable},
                          {"arguments", arguments},
                          {"waited", waited},
                          {"exitStatus", nullptr}};
    if (result.launchError)
        fields["error"] = result.launchError->reason;
    else if (waited)
        fields["exitStatus"] = *result.terminationStatus;
    recorder_.recordEvent("launch", fields);
}

platform::TaskResult EmulatedTools::runToExit(const std::string& executable,
                                              const std::vector<std::string>& arguments) {
    auto result = emulate(executable, arguments);
    record(executable, arguments, true, result);
    return result;
}

std::optional<platform::LaunchError> EmulatedTools::start(
    const std::string& executable, const std::vector<std::string>& arguments) {
    // The tools finish at once, so a process started without waiting has done its work here
    // too; only its exit status stays unknown to the caller.
    auto result = emulate(executable, arguments);
    record(executable, arguments, false, result);
    return result.launchError;
}

}  // namespace sim
