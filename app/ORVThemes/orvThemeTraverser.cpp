#include "ORVThemes/orvThemeTraverser.h"

#include "ORVThemes/ThemeFile.h"

namespace orvThemes {

wxDirTraverseResult orvThemeTraverser::OnFile(const wxString& path)
{
    if (path.EndsWith(wxString(".") + ThemeFile::FILE_EXTENSION))
        files_.Add(path);
    return wxDIR_CONTINUE;
}

wxDirTraverseResult orvThemeTraverser::OnDir(const wxString&)
{
    return wxDIR_IGNORE;
}

wxDirTraverseResult orvThemeTraverser::OnOpenError(const wxString&)
{
    return wxDIR_IGNORE;
}

} // namespace orvThemes
