#include "common/AppPath.h"

#include "platform/ExecutablePath.h"

#include <wx/filename.h>

namespace orv {

wxString GetAppPath(bool withSeparator)
{
    const std::string path = zdPlatform::ExecutablePath();
    if (path.empty())
        return wxString();
    const wxFileName file(wxString(path.c_str(), *wxConvFileName));
    return file.GetPath(wxPATH_GET_VOLUME | (withSeparator ? wxPATH_GET_SEPARATOR : 0));
}

} // namespace orv
