/*
 * Only composes a name from its arguments and touches no file, so equal inputs give equal names
 * and two copies within one second would share one.
 */
#include "store/unreadable_copy.h"

#include <chrono>
#include <iomanip>
#include <sstream>

#include "platform/clock.h"

namespace store {

std::string unreadableCopyName(std::string_view fileName, double secondsSince1970) {
    using namespace std::chrono;
    sys_seconds time = platform::wholeSecondOf(secondsSince1970);
    // Flooring rounds towards the past, so the rest left for the clock is never negative, even
    // before 1970.
    auto day = floor<days>(time);
    year_month_day date{day};
    hh_mm_ss clock{time - day};
    std::ostringstream name;
    // The fill character stays set on the stream, but a width holds for one insertion only, so it
    // is repeated before every field.
    name << fileName << ".unreadable-" << std::setfill('0') << std::setw(4) << int(date.year())
         << std::setw(2) << unsigned(date.month()) << std::setw(2) << unsigned(date.day()) << '-'
         << std::setw(2) << clock.hours().count() << std::setw(2) << clock.minutes().count()
         << std::setw(2) << clock.seconds().count();
    return name.str();
}

}  // namespace store
