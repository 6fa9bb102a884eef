#pragma once

#include <gio/gio.h>

#include <cstdint>
#include <string>
#include <vector>

namespace x11 {

// The interface described by the introspection XML, which holds one; parsed once and kept for
// the process's life, as GDBus keeps a pointer to it for as long as the object is exported.
GDBusInterfaceInfo* interfaceInfo(const char* xml);

// Exports the interface at the path; throws with D-Bus's message when it cannot.
guint exportObject(GDBusConnection* bus, const char* path, GDBusInterfaceInfo* interface,
                   const GDBusInterfaceVTable& calls, void* object);

std::vector<std::string> stringsOf(GVariant* array);    // as
std::vector<std::int32_t> integersOf(GVariant* array);  // ai

}  // namespace x11
