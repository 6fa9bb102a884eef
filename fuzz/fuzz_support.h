#pragma once

// What every fuzz target shares: failing loudly on a broken property, the boundary checks every
// reader owes (it never throws, it is never grossly slow), decoding the input as JSON, and one
// simulated host that serves decoded answers.

#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/sim/sim_host.h"

namespace fuzz {

// Aborts, so libFuzzer keeps the input that broke the property.
[[noreturn]] inline void fail(const std::string& message) {
    std::fprintf(stderr, "\nPROPERTY VIOLATED: %s\n", message.c_str());
    std::fflush(stderr);
    std::abort();
}

inline void check(bool holds, const std::string& message) {
    if (!holds) fail(message);
}

// A reader of a 64 KiB input finishes in a few milliseconds; the limit is far above that, so
// only a grossly slow path (quadratic, backtracking) trips it. It counts the time this thread
// spent on a core, not the wall clock: on a loaded machine the thread may wait long for one.
inline constexpr double slowLimitMilliseconds = 50;

inline double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Runs one reader and says how long it took; fails when it throws past its boundary.
template <class Reader>
auto timedRead(const char* reader, Reader& read, double& spent) {
    double start = threadMilliseconds();
    struct Clocked {
        double start;
        double& spent;
        ~Clocked() { spent = threadMilliseconds() - start; }
    } clocked{start, spent};
    try {
        return read();
    } catch (const std::exception& e) {
        fail(std::string(reader) + " threw: " + e.what());
    } catch (...) {
        fail(std::string(reader) + " threw something that is no std::exception");
    }
}

// Runs one reader: it must not throw past its boundary and must not be grossly slow. One slow
// call can be the machine's doing (the sanitizer recycling its quarantine of freed memory in
// the middle of it, say); a slow reader is slow again, so a slow call is timed once more.
template <class Reader>
auto atBoundary(const char* reader, Reader&& read) {
    double spent = 0, again = 0;
    auto failIfSlow = [&] {
        if (spent > slowLimitMilliseconds &&
            (timedRead(reader, read, again), again) > slowLimitMilliseconds)
            fail(std::string(reader) + " took " + std::to_string(again) +
                 " ms of processor time, twice over the limit");
    };
    if constexpr (std::is_void_v<decltype(read())>) {
        timedRead(reader, read, spent);
        failIfSlow();
    } else {
        auto result = timedRead(reader, read, spent);
        failIfSlow();
        return result;
    }
}

inline std::string_view bytesOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The input as JSON; absent when it is none.
inline std::optional<nlohmann::json> jsonOf(std::string_view bytes) {
    auto json = nlohmann::json::parse(bytes, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) return std::nullopt;
    return json;
}

// Drops every {"$slow": …} answer: the simulated accessibility really waits for those, which
// measures the clock, not the reader.
inline void removeSlowAnswers(nlohmann::json& json) {
    // By hand rather than by recursion: inputs nest thousands deep.
    std::vector<nlohmann::json*> pending{&json};
    while (!pending.empty()) {
        auto* node = pending.back();
        pending.pop_back();
        if (node->is_object()) node->erase("$slow");
        if (node->is_structured())
            for (auto& child : *node) pending.push_back(&child);
    }
}

// A private home for the host, on a memory file system where there is one: saves sync their
// files, which on a disk would cost more than the reader under test.
inline std::string scratchHome() {
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                     ? std::filesystem::path("/dev/shm")
                                     : std::filesystem::temp_directory_path();
    std::string pattern = (base / "korvel-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) fail("cannot make a scratch home under " + base.string());
    return pattern;
}

// One simulated host for the whole run, over a scratch home removed at exit; each input gives it
// a new world. No session bus: a save's change notification goes nowhere.
inline sim::SimHost& host() {
    static std::unique_ptr<sim::SimHost> host = [] {
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
        static std::string home = scratchHome();
        std::atexit([] { std::filesystem::remove_all(home); });
        sim::HostOptions options;
        options.world = nlohmann::json::object();
        options.home = home;
        options.clock = std::make_shared<sim::ManualClock>();
        return sim::makeHost(options);
    }();
    return *host;
}

inline sim::SimHost& hostWith(const nlohmann::json& world) {
    auto& simHost = host();
    simHost.replaceWorld(world);
    return simHost;
}

}  // namespace fuzz
