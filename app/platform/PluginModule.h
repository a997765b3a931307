// Libraries of our own loaded at run time.
#pragma once

#include <string>

namespace zdPlatform {

// Loads the library at `path` with every symbol bound now and keeps it loaded to the end
// of the run, even past its last use: threads and callbacks its own dependencies leave
// behind must keep their code. Nullptr when it cannot be loaded.
void* LoadPluginModule(const std::string& path);

// The address of `name` in a module from LoadPluginModule; nullptr when it has none.
void* PluginSymbol(void* module, const char* name);

} // namespace zdPlatform
