#include "places/model/PlacesPrograms.h"

#include "platform/DetachedProcess.h"
#include "platform/DocumentOpener.h"

#include <wx/filename.h>
#include <wx/intl.h>

PlacesStarter SystemPlacesStarter()
{
    return [](const std::vector<std::string>& argv, const std::string& folder) {
        return zdPlatform::StartDetachedIn(argv, folder);
    };
}

int OpenInDefaultApplication(const std::vector<wxString>& paths, const PlacesStarter& start)
{
    int started = 0;
    for (const wxString& path : paths) {
        if (path.empty() || wxFileName::DirExists(path))
            continue;
        const std::string bytes(path.fn_str());
        if (zdPlatform::OpenDocument(
                bytes, [&](const std::vector<std::string>& argv) { return start(argv, {}); }))
            ++started;
    }
    return started;
}

bool OpenTerminalHere(const wxString& folder, const PlacesStarter& start, wxString& message)
{
    const std::string bytes(folder.fn_str());
    if (!folder.empty() && start({"x-terminal-emulator"}, bytes))
        return true;
    message = wxString::Format(
        _("No terminal could be started in \"%s\" (x-terminal-emulator is missing or failed)."),
        folder);
    return false;
}
