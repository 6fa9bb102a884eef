/*
 * Gives a test its own temporary folder tree and launches the program against it. The constructor
 * lays out the folders and an empty world, and environment() points the program at them through
 * variables whenever run() or start() launches it. After that the two sides meet only in files:
 * setWorld() swaps the input, events() and readJSON() read the output, and eventually() polls
 * because a started program reacts in its own time.
 */
#include "korvel_run.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace e2e {

KorvelRun::KorvelRun() {
    // mkdtemp writes the unique suffix over the six X's in place, so it needs a mutable,
    // terminated buffer.
    std::string pattern = std::filesystem::temp_directory_path() / "korvel-e2e-XXXXXX";
    root_ = mkdtemp(pattern.data());
    home_ = root_ / "home";
    for (auto* folder : {"home", "config", "data", "out"})
        std::filesystem::create_directories(root_ / folder);
    setWorld(nlohmann::json::object());
}

KorvelRun::~KorvelRun() {
    // The error_code overload keeps a failed removal from throwing out of a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

void KorvelRun::setWorld(const nlohmann::json& world) {
    // Replaced in one step: a running program must never read half a world.
    writeFile(root_ / "world.json.tmp", world.dump(2));
    std::filesystem::rename(root_ / "world.json.tmp", root_ / "world.json");
}

Environment KorvelRun::environment() const {
    Environment environment{
        {"PATH", "/usr/bin:/bin"},
        {"HOME", home_.string()},
        {"XDG_CONFIG_HOME", configHome().string()},
        {"XDG_DATA_HOME", (root_ / "data").string()},
        {"KORVEL_WORLD", (root_ / "world.json").string()},
        {"KORVEL_SIM_OUT", (root_ / "out").string()},
    };
    // A sanitized program reports as the suite is told to, with the same leak suppressions.
    for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
        if (const char* value = std::getenv(name)) environment[name] = value;
    // Applied last, so an override also beats a sanitizer option copied from the suite.
    for (auto& [name, value] : overrides) {
        if (value.empty())
            environment.erase(name);
        else
            environment[name] = value;
    }
    return environment;
}

ProcessResult KorvelRun::run(const std::vector<std::string>& arguments) const {
    return runProcess(KORVEL_EXECUTABLE, arguments, environment());
}

Process KorvelRun::start(const std::vector<std::string>& arguments) const {
    return Process(KORVEL_EXECUTABLE, arguments, environment());
}

std::vector<nlohmann::json> KorvelRun::events(const std::string& name) const {
    std::vector<nlohmann::json> found;
    std::ifstream file(root_ / "out/events.jsonl");
    for (std::string line; std::getline(file, line);) {
        // A half-written or blank line parses to a discarded value, which is not an object, and is
        // skipped.
        auto event = nlohmann::json::parse(line, nullptr, /*allow_exceptions=*/false);
        if (event.is_object() && event.value("event", "") == name) found.push_back(event);
    }
    return found;
}

std::optional<nlohmann::json> readJSON(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    auto json = nlohmann::json::parse(file, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) return std::nullopt;
    return json;
}

unsigned fileMode(const std::filesystem::path& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) return 0;
    // The mask drops the file type, so a regular file's 0100600 compares equal to 0600.
    return info.st_mode & 07777;
}

bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        // Asked once more, as the condition may have come true since the last check.
        if (std::chrono::steady_clock::now() >= deadline) return condition();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

}  // namespace e2e
