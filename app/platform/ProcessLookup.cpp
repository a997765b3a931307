#include "platform/ProcessLookup.h"

#include <cctype>
#include <dirent.h>
#include <fstream>

namespace zdPlatform {
namespace {

// The kernel keeps the first 15 bytes of a program's name.
constexpr size_t k_commBytes = 15;

bool IsProcessFolder(const char* name)
{
    if (!*name)
        return false;
    for (const char* c = name; *c; ++c)
        if (!std::isdigit(static_cast<unsigned char>(*c)))
            return false;
    return true;
}

} // namespace

bool FindProcess(const std::string& name, const std::string& procRoot)
{
    if (name.empty())
        return false;
    const std::string wanted = name.substr(0, k_commBytes);
    DIR* folder = ::opendir(procRoot.c_str());
    if (!folder)
        return false;
    bool found = false;
    while (const dirent* entry = ::readdir(folder)) {
        if (!IsProcessFolder(entry->d_name))
            continue;
        std::ifstream comm(procRoot + "/" + entry->d_name + "/comm");
        std::string running;
        if (std::getline(comm, running) && running == wanted) {
            found = true;
            break;
        }
    }
    ::closedir(folder);
    return found;
}

} // namespace zdPlatform
