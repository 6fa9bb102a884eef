// The simulated host's world file reader.

#include "platform/sim/world.h"

#include <fstream>

#include "fuzz_support.h"
#include "platform/linux/value_json.h"
#include "platform/sim/world_changes.h"
#include "platform/sim/world_source.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto bytes = fuzz::bytesOf(data, size);
    static const std::string path = fuzz::host().options().home + "/world.json";
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());

    auto world = fuzz::atBoundary("WorldSource::current", [&] {
        // A fresh source reads the file as the host does at start-up.
        return sim::WorldSource(path, std::nullopt).current();
    });
    // The file's text read straight into values must give the world its parsed document
    // gives; one nested deeper than the limit reads as the empty world, like one that is no JSON.
    auto json = fuzz::jsonOf(bytes);
    bool readable =
        json && json->is_object() && !linuxhost::nestsDeeperThan(*json, linuxhost::maxNestingDepth);
    auto parsed = readable ? sim::World::fromJson(std::move(*json)) : sim::World();
    fuzz::check(world->source == parsed.source &&
                    world->managedDisplaySpaces == parsed.managedDisplaySpaces &&
                    world->windows == parsed.windows,
                "the world read from the text differs from the one of the parsed document");

    sim::World empty;
    fuzz::atBoundary("impliedNotifications",
                     [&] { return sim::impliedNotifications(empty, *world); });
    fuzz::atBoundary("impliedNotifications",
                     [&] { return sim::impliedNotifications(*world, empty); });
    return 0;
}
