#include "support/ForkedChildReports.h"

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/common_interface_defs.h>

#include <cstdlib>
#include <pthread.h>
#include <string>

namespace {

// The log_path of the checker's options, empty when the reports go to the terminal.
std::string ReportPath()
{
    const char* options = std::getenv("TSAN_OPTIONS");
    if (!options)
        return std::string();
    const std::string text = options;
    const std::string key = "log_path=";
    size_t at = text.find(key);
    while (at != std::string::npos && at > 0 && text[at - 1] != ' ' && text[at - 1] != ':')
        at = text.find(key, at + 1);
    if (at == std::string::npos)
        return std::string();
    at += key.size();
    return text.substr(at, text.find_first_of(" :", at) - at);
}

std::string g_forkedPath;

void InForkedChild()
{
    __sanitizer_set_report_path(g_forkedPath.c_str());
}

} // namespace

void MarkForkedChildReports()
{
    const std::string path = ReportPath();
    if (path.empty() || !g_forkedPath.empty())
        return;
    // Made before any fork: the child only hands the checker a ready string.
    g_forkedPath = path + ".forked";
    ::pthread_atfork(nullptr, nullptr, InForkedChild);
}
#else
void MarkForkedChildReports() {}
#endif
