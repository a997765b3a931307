#include "platform/PluginModule.h"

#include <dlfcn.h>

namespace zdPlatform {

void* LoadPluginModule(const std::string& path)
{
    return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
}

void* PluginSymbol(void* module, const char* name)
{
    return module ? dlsym(module, name) : nullptr;
}

} // namespace zdPlatform
