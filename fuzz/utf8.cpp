// The repair of command-line arguments into valid UTF-8.

#include "app/utf8.h"

#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto bytes = fuzz::bytesOf(data, size);
    auto repaired =
        fuzz::atBoundary("replacingInvalidUTF8", [&] { return app::replacingInvalidUTF8(bytes); });

    // nlohmann's strict writer is a second, independent judge of validity.
    bool valid = true;
    try {
        (void)nlohmann::json(repaired).dump();
    } catch (const nlohmann::json::type_error&) {
        valid = false;
    }
    fuzz::check(valid, "the repaired text is not valid UTF-8");
    fuzz::check(app::replacingInvalidUTF8(repaired) == repaired,
                "repairing twice changes the text");
    // Each input byte gives at most one replacement character (three bytes).
    fuzz::check(repaired.size() <= 3 * bytes.size(), "the repaired text grew more than threefold");

    bool inputValid = true;
    try {
        (void)nlohmann::json(std::string(bytes)).dump();
    } catch (const nlohmann::json::type_error&) {
        inputValid = false;
    }
    fuzz::check(!inputValid || repaired == bytes, "valid UTF-8 was changed");
    return 0;
}
