#include "mainframe/FrameDuplicates.h"

#include "Config/zdConfig.h"
#include "duplicates/wx/zdxFindDuplicatesDlg.h"
#include "mainframe/ZandolinXFrame.h"

FrameDuplicates::~FrameDuplicates()
{
    if (zdxFindDuplicatesDlg* window = m_window.get())
        window->DetachHost();
}

void FrameDuplicates::Show(const std::vector<wxString>& startPaths)
{
    if (zdxFindDuplicatesDlg* open = m_window.get()) {
        open->Show();
        open->Raise();
        return;
    }
    auto* window = new zdxFindDuplicatesDlg(&m_frame, this, startPaths,
                                            std::string(zdConfig::TempPath(false).fn_str()));
    m_window = window;
    window->Show();
}

void FrameDuplicates::Close()
{
    if (zdxFindDuplicatesDlg* window = m_window.get())
        window->OnCloseByMain();
}

bool FrameDuplicates::IsShown() const
{
    return m_window.get() && m_window->IsShown();
}

bool FrameDuplicates::OpenComparison(int mode, const std::vector<wxString>& paths)
{
    wxString sides[3];
    for (size_t side = 0; side < paths.size() && side < 3; ++side)
        sides[side] = paths[side];
    return m_frame.OpenComparison(mode, sides);
}

void FrameDuplicates::FindDuplicatesClosed()
{
    m_window = nullptr;
}
