#include "app/startup.h"

#include <algorithm>

#include "app/utf8.h"
#include "store/migration.h"

namespace app {

Startup startUp(platform::Host& host, const std::vector<std::string>& processArguments) {
    store::migrateDefaults(host.defaults());
    Startup startup;
    // Arguments arrive as raw bytes; everything downstream (store files, output) wants UTF-8.
    for (std::size_t i = 1; i < processArguments.size(); ++i)
        startup.args.push_back(replacingInvalidUTF8(processArguments[i]));
    startup.trace =
        std::find(startup.args.begin(), startup.args.end(), "--trace") != startup.args.end();
    return startup;
}

}  // namespace app
