#pragma once

#include <ostream>

namespace app {

// --version: "korvel (Quorvane Lisket) VERSION".
int printVersion(std::ostream& out);

}  // namespace app
