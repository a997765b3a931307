/*
 * Keeps the program paths configured for other applications in one mutex-guarded map and builds
 * the argument vectors that start them. Paths come from the environment or from a direct call and
 * are stored as given; SiblingAppProgram judges them when asked. Its answer, empty when nothing
 * usable is configured, can go straight into StartSiblingApp, where an empty program yields an
 * empty vector and so false.
 */
#include "SiblingApps.h"

#include "DetachedProcess.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <map>
#include <mutex>
#include <utility>

namespace zdPlatform {

namespace {

std::mutex g_mutex;
std::map<SiblingApp, std::string> g_paths; // guarded by g_mutex

// Absolute only: a bare name would be looked up along PATH when started. A file that
// cannot be run is no installed product.
bool IsProgramFile(const std::string& path)
{
    struct stat info;
    return !path.empty() && path[0] == '/' && ::stat(path.c_str(), &info) == 0 &&
           S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

std::string CurrentFolder()
{
    char buffer[PATH_MAX];
    return ::getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string();
}

} // namespace

void SetSiblingAppPath(SiblingApp app, const std::string& path)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (path.empty())
        g_paths.erase(app);
    else
        g_paths[app] = path;
}

void ConfigureSiblingAppsFromEnvironment()
{
    const std::pair<SiblingApp, const char*> configured[] = {
        {SiblingApp::TextEditor, "ZANDOLIN_PELLMARK"},
        {SiblingApp::FileFinder, "ZANDOLIN_TAVOLINE"},
        {SiblingApp::SecureDelete, "ZANDOLIN_MORBECK"}};
    for (const auto& [app, name] : configured)
        if (const char* path = std::getenv(name))
            SetSiblingAppPath(app, path);
}

std::string SiblingAppProgram(SiblingApp app)
{
    std::string path;
    {
        // The lock covers the copy alone, so the file checks below run without holding it.
        std::lock_guard<std::mutex> lock(g_mutex);
        const auto found = g_paths.find(app);
        if (found != g_paths.end())
            path = found->second;
    }
    // Checked at each call: a program deleted after it was configured no longer counts.
    return IsProgramFile(path) ? path : std::string();
}

std::vector<std::string> SiblingAppCommand(const std::string& program,
                                           const std::vector<std::string>& files)
{
    if (program.empty())
        return {};
    std::vector<std::string> argv{program};
    std::string folder;
    for (const std::string& file : files) {
        if (!file.empty() && file[0] == '/') {
            argv.push_back(file);
            continue;
        }
        // The current folder is read once, at the first relative name, and kept for the rest: in
        // /home/u the name -x.txt becomes /home/u/-x.txt. With absolute names alone it is not
        // needed at all.
        if (folder.empty() && (folder = CurrentFolder()).empty())
            return {};
        argv.push_back(folder + "/" + file);
    }
    return argv;
}

bool StartSiblingApp(const std::string& program, const std::vector<std::string>& files,
                     const ProgramStarter& start)
{
    const std::vector<std::string> argv = SiblingAppCommand(program, files);
    return !argv.empty() && start(argv);
}

bool StartSiblingApp(const std::string& program, const std::vector<std::string>& files)
{
    return StartSiblingApp(program, files, StartDetached);
}

} // namespace zdPlatform
