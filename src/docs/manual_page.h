#pragma once

#include <ostream>
#include <string_view>

namespace docs {

// korvel(1) in mdoc: a written description, then every option of the table with its arguments
// and help line, what the arguments stand for, the environment, the files and the exit status.
// `date` is the page's date as mdoc writes it ("January 5, 2025").
// The environment and the files differ with the host the program was built for.
enum class PageHost { mac, linuxDesktop };
void writeManualPage(std::ostream& out, std::string_view date, PageHost host);

}  // namespace docs
