// Collects the theme files of one folder: files whose names end in ".xe-theme"
// (case-sensitive); subfolders are not entered and unreadable entries are skipped.
#pragma once

#include <wx/arrstr.h>
#include <wx/dir.h>

namespace orvThemes {

class orvThemeTraverser : public wxDirTraverser
{
public:
    wxDirTraverseResult OnFile(const wxString& path) override;
    wxDirTraverseResult OnDir(const wxString& path) override;
    wxDirTraverseResult OnOpenError(const wxString& path) override;

    const wxArrayString& GetFiles() const { return files_; }

private:
    wxArrayString files_;
};

} // namespace orvThemes
