/*
 * Prints the program's name and version, with status 0.
 */
#include "app/version_option.h"

#include "app/version.h"

namespace app {

int printVersion(std::ostream& out) {
    out << "korvel (Quorvane Lisket) " << programVersion << '\n';
    return 0;
}

}  // namespace app
