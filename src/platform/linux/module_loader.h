#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/linux/glib_module.h"

namespace linuxhost {

// Where a module of the host may live: beside the command first, then in the folder it was
// built into.
std::vector<std::string> moduleCandidates(const std::string& fileName);

// Opens the module at `path` (never closed: the libraries it brings keep threads and caches for
// the life of the process) and finds `symbol` in it. Null, with the reason added to `reasons`,
// when either fails.
void* moduleSymbol(const std::string& path, const char* symbol, std::string& reasons);

// Opens the GLib module: beside the command first, then in the folder it was built into.
// When it cannot be loaded, the reason goes to standard error and an inert stand-in answers.
std::unique_ptr<GlibModule> loadGlibModule();

// The GLib module's signal poster, found the same way. Null, with the reason on standard
// error, when the module cannot be loaded.
KorvelGlibPostSignal loadSignalPoster();

}  // namespace linuxhost
