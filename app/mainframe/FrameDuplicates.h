// The main window's Find Duplicates window: at most one, raised while it is open, made
// again after it closed. The window tells this when it goes, so nothing here ever
// deletes it or reaches it afterwards.
#pragma once

#include "duplicates/FindDuplicatesHost.h"

#include <wx/weakref.h>

class ZandolinXFrame;
class zdxFindDuplicatesDlg;
class zdxSessionPage;

class FrameDuplicates : public zdxFindDuplicatesHost
{
public:
    explicit FrameDuplicates(ZandolinXFrame& frame) : m_frame(frame) {}
    ~FrameDuplicates() override;

    // Raises the open window, else opens one over the start paths.
    void Show(const std::vector<wxString>& startPaths);
    // The folder view's command: raises the open window, else opens one over the
    // folders of the rows selected in a folder comparison (mode 1 or 2).
    void ShowForSelection(zdxSessionPage& page);
    // The main window closes: the window stops its search and goes.
    void Close();
    zdxFindDuplicatesDlg* Window() const { return m_window.get(); }
    bool IsShown() const;

    bool OpenComparison(int mode, const std::vector<wxString>& paths) override;
    bool ShowRemoteFolder(const wxString& accountId, const wxString& folder) override;
    void FindDuplicatesClosed() override;

private:
    ZandolinXFrame& m_frame;
    wxWeakRef<zdxFindDuplicatesDlg> m_window;
};
