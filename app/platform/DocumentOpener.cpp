/*
 * Builds an xdg-open command line from a path or a web address and hands it to a starter function.
 * The command builders answer an empty vector for input they refuse, and the open functions then
 * return false without calling the starter. Where StartDetached is the starter, true means that
 * the opener was started, not that it showed the document.
 */
#include "platform/DocumentOpener.h"

#include "platform/DetachedProcess.h"

#include <climits>
#include <unistd.h>

namespace zdPlatform {
namespace {

std::string CurrentFolder()
{
    char buffer[PATH_MAX];
    return ::getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string();
}

} // namespace

std::vector<std::string> DocumentOpenerCommand(const std::string& path)
{
    if (path.empty())
        return {};
    if (path[0] == '/')
        return {"xdg-open", path};
    const std::string folder = CurrentFolder();
    if (folder.empty())
        return {};
    // In /home/u the path "-a.txt" becomes "/home/u/-a.txt"; in the root folder it becomes
    // "/-a.txt", without a doubled slash.
    return {"xdg-open", folder == "/" ? "/" + path : folder + "/" + path};
}

bool OpenDocument(const std::string& path, const ProgramStarter& start)
{
    const std::vector<std::string> command = DocumentOpenerCommand(path);
    return !command.empty() && start(command);
}

std::vector<std::string> WebAddressOpenerCommand(const std::string& address)
{
    const bool web = address.rfind("https://", 0) == 0 || address.rfind("http://", 0) == 0;
    // As unsigned char, UTF-8 bytes from 0x80 up compare above the blank; a signed char would make
    // them negative and refuse them.
    for (unsigned char c : address) {
        if (c <= ' ' || c == 0x7F)
            return {};
    }
    if (!web)
        return {};
    return {"xdg-open", address};
}

bool OpenWebAddress(const std::string& address, const ProgramStarter& start)
{
    const std::vector<std::string> command = WebAddressOpenerCommand(address);
    return !command.empty() && start(command);
}

bool OpenDocument(const std::string& path)
{
    return OpenDocument(path, StartDetached);
}

} // namespace zdPlatform
