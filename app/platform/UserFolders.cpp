/*
 * Works out the user's folders from environment variables, with fixed or password database
 * fallbacks, and creates folders with mode 0700. An empty variable counts as unset. The two
 * creating functions share Fail, which reads errno, so errno must be that of the failure when Fail
 * is called.
 */
#include "platform/UserFolders.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zdPlatform {
namespace {

std::string Env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string WithoutTrailingSlash(std::string path)
{
    // The root keeps its only slash.
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

bool Fail(std::string* error, const std::string& path)
{
    if (error)
        *error = "cannot create folder " + path + ": " + std::strerror(errno);
    return false;
}

} // namespace

std::string HomeFolder()
{
    std::string home = Env("HOME");
    if (home.empty()) {
        if (const passwd* entry = ::getpwuid(::geteuid()))
            home = entry->pw_dir ? entry->pw_dir : "";
    }
    return WithoutTrailingSlash(home);
}

std::string UserDataFolder()
{
    const std::string xdg = Env("XDG_DATA_HOME");
    if (!xdg.empty() && xdg[0] == '/')
        return WithoutTrailingSlash(xdg);
    return HomeFolder() + "/.local/share";
}

std::string TempFolder()
{
    const std::string tmp = Env("TMPDIR");
    return tmp.empty() ? std::string("/tmp") : WithoutTrailingSlash(tmp);
}

bool CreatePrivateFolders(const std::string& path, std::string* error)
{
    if (path.empty()) {
        errno = ENOENT;
        return Fail(error, path);
    }
    // For /a/b/c this creates /a, /a/b and /a/b/c in turn. The search starts at 1 so the leading
    // slash gives no empty name, and at npos substr takes the whole path.
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return Fail(error, part);
        if (slash == std::string::npos)
            break;
    }
    // EEXIST is also the answer for a plain file, so the type is checked here.
    struct stat info;
    if (::stat(path.c_str(), &info) != 0)
        return Fail(error, path);
    if (!S_ISDIR(info.st_mode)) {
        errno = ENOTDIR;
        return Fail(error, path);
    }
    return true;
}

bool CreateNewPrivateFolder(const std::string& path, std::string* error)
{
    if (::mkdir(path.c_str(), 0700) != 0)
        return Fail(error, path);
    return true;
}

} // namespace zdPlatform
